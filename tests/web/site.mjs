// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's site served from build/web on a free port and opened in Chromium, and
// what the tests read off the page: the reader's nodes of the game's window, as a reader finds
// them.
import { serveSite } from '../../tools/serve_web.mjs';
import { launchChromium } from './chromium.mjs';

export const results = ['Вы выиграли!', 'Вы проиграли!', 'Боевая ничья!'];

// Runs test(open) with a browser and the site; open(viewport, setUp) gives a fresh page of the
// game, its window drawn, setUp(page) run before the page loads.
export async function withGame(siteFolder, test) {
  const server = await serveSite(siteFolder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchChromium();
  const errors = [];
  try {
    // Each page in a profile of its own: one profile's second tab is refused (one game per
    // game folder).
    const open = async (viewport = { width: 1024, height: 768 }, setUp = async () => {}) => {
      const page = await (await browser.createBrowserContext()).newPage();
      page.on('pageerror', (error) => errors.push(error.message));
      await page.setViewport(viewport);
      await setUp(page);
      await page.goto(url);
      await page.waitForSelector('.client [aria-label="Клетка 5: пусто"]');
      return page;
    };
    await test(open);
    if (errors.length) throw new Error(`the page threw: ${errors.join('; ')}`);
  } finally {
    await browser.close();
    server.close();
  }
}

// The nine cells' names, in order.
export function cells(page) {
  return page.$$eval('.client [role="button"][aria-label^="Клетка"]', (nodes) =>
    nodes.map((node) => node.getAttribute('aria-label')));
}

// What the message panel over the board says: the window's first button.
export function message(page) {
  return page.$eval('.client [role="button"]', (node) => node.getAttribute('aria-label'));
}

export function waitForMessage(page, wanted) {
  return page.waitForFunction(
    (texts) => texts.includes(document.querySelector('.client [role="button"]')?.getAttribute('aria-label')),
    { timeout: 10000 }, wanted);
}

// The middle of a control in the page's pixels, found by its reader's name.
export async function centreOf(page, name) {
  const box = await (await page.$(`.client [aria-label="${name}"]`)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Chooses a menu command with the pointer: its title, then the item.
export async function chooseInMenu(page, title, item) {
  const [titleButton] = await page.$$(`xpath/.//ul[@role="menubar"]//button[normalize-space()="${title}"]`);
  await titleButton.click();
  const [entry] = await page.$$(`xpath/.//ul[@role="menu"]//*[starts-with(@role,"menuitem")][span[1][normalize-space()="${item}"]]`);
  await entry.click();
}

// Waits for the new game's board: no nought on it, and no result said.
export function waitForNewGame(page) {
  return page.waitForFunction((ends) => {
    const names = [...document.querySelectorAll('.client [role="button"]')].map((n) => n.getAttribute('aria-label'));
    return !ends.includes(names[0]) && names.every((name) => !name.endsWith('нолик'));
  }, { timeout: 10000 }, results);
}

// Plays the game on from the player's move until it ends, each "0" on the first open cell by
// play(cellNumber); answers the result.
export async function playToTheEnd(page, play) {
  for (;;) {
    await waitForMessage(page, ['Ваш ход', ...results]);
    const said = await message(page);
    if (results.includes(said)) return said;
    const open = (await cells(page)).findIndex((name) => name.endsWith('пусто'));
    await play(open + 1);
    await page.waitForFunction(
      (n) => !document.querySelector(`.client [aria-label="Клетка ${n}: пусто"]`), { timeout: 5000 }, open + 1);
  }
}
