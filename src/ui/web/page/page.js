// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game's module calls in the page (Module.knPage): its windows, menu, boxes, media,
// news for readers, the cursor and the one timer of its event loop. While a box waits for the
// player the module is paused in the middle of a call, and nothing else may enter it: every
// call in goes through enter(), and what could not enter runs when the box is answered: the
// player's keys and clicks in the order they came, as a desktop's message queue keeps them.
import { Boxes } from './boxes.js';
import { Media } from './media.js';
import { MenuBar } from './menu_bar.js';
import { WindowView } from './window_view.js';

export class Page {
  constructor(doc) {
    this.doc = doc;
    this.windows = new Map();
    this.boxes = new Boxes(doc);
    this.media = new Media();
    this.menu = new MenuBar(doc, this);
    this.timer = null;
    this.timerWaiting = false;
    this.deferred = new Set();
    this.input = [];
    doc.addEventListener('keydown', (event) => this.keyOutside(event));
    // Another size or zoom of the page: every window drawn anew at its new scale.
    addEventListener('resize', () => {
      for (const view of this.windows.values()) view.requestFrame();
    });
  }

  attach(module) {
    this.module = module;
  }

  // Runs fn in the module unless it is paused; false when it is.
  enter(fn) {
    if (this.paused()) return false;
    fn();
    return true;
  }

  // The player's input: in now, or after what came before it once the module goes on; false when
  // it waits its turn.
  enterInOrder(fn) {
    if (this.input.length > 0 || !this.enter(fn)) {
      this.input.push(fn);
      return false;
    }
    return true;
  }

  // Until the module says (page_waits.cpp), it waits for nothing.
  paused() {
    return false;
  }

  // A paused call goes on: what could not enter meanwhile does once the call is over.
  resumed() {
    setTimeout(() => {
      while (this.input.length > 0 && !this.paused()) this.enter(this.input.shift());
      if (this.paused()) return;
      if (this.timerWaiting) {
        this.timerWaiting = false;
        this.enter(() => this.module._kn_timer());
      }
      for (const view of this.deferred) view.requestFrame();
      this.deferred.clear();
    });
  }

  openWindow(number, main) {
    const view = new WindowView(this, number, main);
    this.windows.set(number, view);
    if (main) {
      this.mainView = view;
      view.section.insertBefore(this.menu.element, view.client);
      this.doc.getElementById('game').append(view.section);
      view.client.focus();
    } else {
      view.section.classList.add('history');
      this.doc.getElementById('game').append(view.section);
    }
  }

  closeWindow(number) {
    this.windows.get(number)?.section.remove();
    this.windows.delete(number);
  }

  window(number) {
    return this.windows.get(number);
  }

  // The room a window has on the page, in CSS pixels, besides its title and menu bars.
  viewport() {
    return { width: Math.floor(innerWidth - 4), height: Math.floor(innerHeight - 60) };
  }

  armTimer(ms) {
    clearTimeout(this.timer);
    this.timer = null;
    if (ms < 0) return;
    this.timer = setTimeout(() => {
      this.timer = null;
      if (!this.enter(() => this.module._kn_timer())) this.timerWaiting = true;
    }, ms);
  }

  // Each news a line of its own, so that the same news twice is said twice and news that come
  // together are all said; the region keeps the last few.
  announce(news) {
    const region = this.doc.getElementById('news');
    const line = this.doc.createElement('p');
    line.textContent = news;
    region.append(line);
    while (region.childElementCount > 4) region.firstElementChild.remove();
  }

  // Text as the windows' canvases draw it.
  measure(font, text) {
    this.measurer ??= this.doc.createElement('canvas').getContext('2d');
    this.measurer.font = font;
    return this.measurer.measureText(text);
  }

  lineHeight(font) {
    const metrics = this.measure(font, 'Ж');
    return metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
  }

  cursor(waiting) {
    this.doc.body.classList.toggle('waiting', waiting);
  }

  box(kind, caption, heading, text) {
    return this.boxes.show(kind, caption, heading, text);
  }

  // "Выход" has saved the statistics; a page does not close itself.
  ended() {
    const notice = this.doc.createElement('section');
    notice.className = 'ended window';
    notice.setAttribute('role', 'status');
    const said = this.doc.createElement('p');
    said.textContent = 'Статистика сохранена. Игра окончена: страницу можно закрыть.';
    const again = this.doc.createElement('button');
    again.textContent = 'Играть снова';
    again.addEventListener('click', () => location.reload());
    notice.append(said, again);
    this.mainView?.section.replaceWith(notice);
    again.focus();
  }

  // A key while the focus is nowhere in particular goes to the game's window.
  keyOutside(event) {
    if (event.defaultPrevented || !this.mainView) return;
    if (event.target === this.doc.body || event.target === this.doc.documentElement)
      this.mainView.key(event);
  }
}
