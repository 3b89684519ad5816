// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a second window (the history) comes up on the page, and its moving by the title bar, as
// a desktop's window: beside the game's window where the page has room, else a step down and to
// the right over it, its title bar left free; on a screen too small for both it covers the game.

const GAP = 16;  // CSS pixels between the two windows side by side
const STEP = 32;  // a desktop's cascade

// In the page's coordinates: the section is placed in the document, not the viewport, so that it
// scrolls with the game's window.
export function placeBesideOrOver(section, gameSection) {
  const game = gameSection.getBoundingClientRect();
  const width = section.offsetWidth, height = section.offsetHeight;
  let left = game.right + GAP, top = game.top;
  if (left + width > innerWidth) [left, top] = [game.left + STEP, game.top + STEP];
  left = Math.max(0, Math.min(left, innerWidth - width));
  top = Math.max(0, Math.min(top, innerHeight - height));
  moveTo(section, left + scrollX, top + scrollY);
}

// Dragged by its title bar (not by its buttons), kept where the title bar can still be taken.
export function movableByTitle(section, bar) {
  bar.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || event.target.closest('button')) return;
    const grip = { x: event.pageX - section.offsetLeft, y: event.pageY - section.offsetTop };
    bar.setPointerCapture(event.pointerId);
    const drag = (move) => moveTo(section, move.pageX - grip.x, move.pageY - grip.y);
    bar.addEventListener('pointermove', drag);
    bar.addEventListener('lostpointercapture', () => bar.removeEventListener('pointermove', drag),
                         { once: true });
  });
}

function moveTo(section, left, top) {
  Object.assign(section.style, { left: `${Math.max(0, left)}px`, top: `${Math.max(0, top)}px` });
}
