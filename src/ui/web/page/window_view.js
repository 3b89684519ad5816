// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One of the game's windows: a title, a canvas the module draws the window's presentation in,
// over it the reader's ARIA nodes where the controls are drawn (the page's own list, push
// button and table among them, seen), and the clips. The page's keys, pointer and focus go to
// the module's keyboard and pointer of the window.

import { movableByTitle, placeBesideOrOver } from './window_place.js';

// The ARIA role of each of the model's roles drawn on the canvas (ui/accessible_tree.h).
const roleNames = { 2: 'button', 4: 'group', 5: 'group', 6: 'tablist', 7: 'tab', 10: 'img' };
// The roles the page makes more of than an element with a role, and the states' bits
// (ui/web/reader_tree.cpp).
const kRole = { button: 2, text: 3, tab: 7, list: 8, table: 9 };
const kState = { invisible: 1, unavailable: 2, focusable: 4, focused: 8, selected: 32 };

function css(rgb) {
  return '#' + rgb.toString(16).padStart(6, '0');
}

export class WindowView {
  constructor(page, number, main) {
    this.page = page;
    this.number = number;
    this.main = main;
    this.scale = 1;  // CSS pixels per model pixel
    this.nodes = new Map();
    this.clips = new Map();
    this.framePending = false;
    const doc = page.doc;
    this.section = doc.createElement('section');
    this.section.className = 'window';
    this.section.hidden = true;
    const bar = doc.createElement('div');
    bar.className = 'titlebar';
    this.title = doc.createElement(main ? 'h1' : 'h2');
    this.title.id = `title-${number}`;
    bar.append(this.title);
    if (!main) {
      const close = doc.createElement('button');
      close.type = 'button';
      close.textContent = '✕';
      close.setAttribute('aria-label', 'Закрыть');
      close.addEventListener('click', () => page.enterInOrder(() => page.module._kn_close(number)));
      bar.append(close);
      this.section.setAttribute('role', 'dialog');
      movableByTitle(this.section, bar);
    }
    this.section.setAttribute('aria-labelledby', this.title.id);
    this.client = doc.createElement('div');
    this.client.className = 'client';
    this.client.tabIndex = 0;
    this.client.setAttribute('role', 'application');
    this.canvas = doc.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.ctx = this.canvas.getContext('2d');
    this.reader = doc.createElement('div');
    this.client.append(this.canvas, this.reader);
    this.section.append(bar, this.client);
    this.listen();
  }

  // The player's input to the module, in the order it came.
  call(fn) {
    return this.page.enterInOrder(() => fn(this.page.module));
  }

  listen() {
    const at = (event) => {
      const box = this.canvas.getBoundingClientRect();
      return [Math.floor((event.clientX - box.left) / this.scale),
              Math.floor((event.clientY - box.top) / this.scale)];
    };
    const pointer = (kind) => (event) => {
      if (event.target.closest('.native')) return;
      if (kind === 0) {
        this.client.focus({ preventScroll: true });
        this.client.setPointerCapture?.(event.pointerId);
      }
      this.call((m) => m._kn_pointer(this.number, kind, ...at(event)));
    };
    this.client.addEventListener('pointerdown', pointer(0));
    this.client.addEventListener('pointermove', pointer(1));
    this.client.addEventListener('pointerup', pointer(2));
    this.client.addEventListener('pointerleave', () => this.call((m) => m._kn_pointer(this.number, 3, 0, 0)));
    this.client.addEventListener('keydown', (event) => this.key(event));
    this.client.addEventListener('focusin', () => {
      if (!this.hasFocus) this.call((m) => m._kn_focus(this.number, 1));
      this.hasFocus = true;
    });
    this.client.addEventListener('focusout', (event) => {
      if (this.client.contains(event.relatedTarget)) return;
      this.hasFocus = false;
      this.call((m) => m._kn_focus(this.number, 0));
    });
  }

  key(event) {
    if (event.isComposing) return;
    const m = this.page.module;
    const modifiers = (event.ctrlKey ? 1 : 0) | (event.shiftKey ? 2 : 0) | (event.altKey ? 4 : 0);
    // A key that waits its turn is the game's: the browser does not act on it meanwhile.
    let outcome = 0;
    this.page.enterInOrder(() => {
      m.stringToUTF8(event.code, m._kn_key_code(), 32);
      outcome = m._kn_key(this.number, modifiers, event.repeat ? 1 : 0);
      // A box that a key opened has the keys from now on.
      if (this.page.paused()) outcome = 0;
      if (outcome === 1 && this.main && event.altKey && this.page.menu.openByLetter(event.key)) {
        outcome = 0;
      }
      if (outcome === 2) this.page.menu.enter();
    });
    if (outcome !== 1) event.preventDefault();
  }

  requestFrame() {
    if (this.framePending) return;
    this.framePending = true;
    requestAnimationFrame(() => {
      this.framePending = false;
      if (!this.page.enter(() => this.page.module._kn_draw(this.number))) this.page.deferred.add(this);
    });
  }

  // The window at its size and caption; answers the canvas's pixels per model pixel. A small
  // screen has the window as large as it fits (the narrow one fills the width); a larger one
  // has it at the design's size.
  frame(caption, shown, width, height) {
    // A window that comes up takes the keyboard, as a desktop's new window does.
    // A window that goes gives the keyboard back to the game's window.
    const comesUp = shown && this.section.hidden;
    if (!shown && !this.main && this.section.contains(this.page.doc.activeElement))
      this.page.mainView?.client.focus({ preventScroll: true });
    this.section.hidden = !shown;
    if (comesUp && !this.main) queueMicrotask(() => this.client.focus({ preventScroll: true }));
    this.title.textContent = caption;
    this.client.setAttribute('aria-label', caption);
    if (this.main) this.page.doc.title = caption;
    const room = this.page.viewport();
    let scale = Math.min(room.width / width, room.height / height);
    if (innerWidth >= 760 && innerHeight >= 480) scale = Math.min(scale, 1);
    this.scale = scale;
    const ratio = devicePixelRatio || 1;
    const deviceWidth = Math.round(width * scale * ratio), deviceHeight = Math.round(height * scale * ratio);
    if (this.canvas.width !== deviceWidth || this.canvas.height !== deviceHeight) {
      this.canvas.width = deviceWidth;
      this.canvas.height = deviceHeight;
    }
    const cssWidth = `${deviceWidth / ratio}px`, cssHeight = `${deviceHeight / ratio}px`;
    Object.assign(this.canvas.style, { width: cssWidth, height: cssHeight });
    // The page's own controls in the design's 11-pixel face, at the window's scale.
    Object.assign(this.client.style, { width: cssWidth, height: cssHeight, fontSize: `${11 * scale}px` });
    this.ctx.setTransform(1, 0, 0, 1, 0, 0);
    this.ctx.fillStyle = '#f0f0f0';
    this.ctx.fillRect(0, 0, deviceWidth, deviceHeight);
    this.deviceScale = scale * ratio;
    for (const clip of this.clips.values()) this.placeClip(clip);
    if (comesUp && !this.main) placeBesideOrOver(this.section, this.page.mainView.section);
    return scale * ratio;
  }

  fill(left, top, right, bottom, rgb) {
    this.ctx.fillStyle = css(rgb);
    this.ctx.fillRect(left, top, right - left, bottom - top);
  }

  // A line at the top of its box or in its middle, its baseline where the font's ascent puts it.
  text(text, font, rgb, centre, middle, left, top, right, bottom, clip, ellipsis, underline) {
    const ctx = this.ctx;
    ctx.save();
    if (clip || ellipsis) {
      ctx.beginPath();
      ctx.rect(left, top, right - left, bottom - top);
      ctx.clip();
    }
    ctx.font = font;
    ctx.fillStyle = css(rgb);
    ctx.textAlign = centre ? 'center' : 'left';
    ctx.textBaseline = 'alphabetic';
    const metrics = ctx.measureText('Ж');
    const ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
    const y = middle ? (top + bottom + ascent - descent) / 2 : top + ascent;
    let shown = text;
    if (ellipsis && ctx.measureText(shown).width > right - left) {
      while (shown.length > 0 && ctx.measureText(shown + '…').width > right - left) shown = shown.slice(0, -1);
      shown += '…';
    }
    const x = centre ? (left + right) / 2 : left;
    ctx.fillText(shown, x, y);
    if (underline) {
      const width = ctx.measureText(shown).width, thickness = Math.max(1, Math.round(descent / 4));
      ctx.fillRect(centre ? x - width / 2 : x, Math.round(y + descent / 2), width, thickness);
    }
    ctx.restore();
  }

  chartText(text, font, rgb, align, valign, left, top, width, height) {
    const ctx = this.ctx;
    ctx.font = font;
    ctx.fillStyle = css(rgb);
    ctx.textAlign = ['left', 'center', 'right'][align];
    const x = [left, left + width / 2, left + width][align];
    const metrics = ctx.measureText('Ж');
    const ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
    ctx.textBaseline = 'alphabetic';
    const y = [top + ascent, top + (height + ascent - descent) / 2, top + height - descent, top][valign];
    ctx.fillText(text, x, y);
  }

  line(x0, y0, x1, y1, rgb, dashed, width) {
    const ctx = this.ctx;
    const w = Math.max(1, Math.round(width));
    ctx.save();
    ctx.strokeStyle = css(rgb);
    ctx.lineWidth = w;
    ctx.setLineDash(dashed ? [3 * w, 3 * w] : []);
    ctx.beginPath();
    ctx.moveTo(x0, y0);
    ctx.lineTo(x1, y1);
    ctx.stroke();
    ctx.restore();
  }

  dotsBegin(rgb) {
    this.layer ??= this.page.doc.createElement('canvas');
    Object.assign(this.layer, { width: this.canvas.width, height: this.canvas.height });
    this.layerCtx = this.layer.getContext('2d');
    this.layerCtx.fillStyle = css(rgb);
  }

  dot(left, top, right, bottom) {
    this.layerCtx.fillRect(left, top, right - left, bottom - top);
  }

  dotsEnd(opacity, left, top, right, bottom) {
    const ctx = this.ctx;
    ctx.save();
    ctx.beginPath();
    ctx.rect(left, top, right - left, bottom - top);
    ctx.clip();
    ctx.globalAlpha = opacity;
    ctx.drawImage(this.layer, 0, 0);
    ctx.restore();
  }

  tip(text) {
    if (text) this.client.title = text;
    else this.client.removeAttribute('title');
  }

  treeBegin() {
    this.seen = new Set();
    this.placed = new Map();
    this.focusTarget = null;
  }

  // Puts a node's element as the next child of its container, moving it only if it is not
  // there already (a moved element loses the focus).
  place(element, container) {
    const index = this.placed.get(container) ?? 0;
    this.placed.set(container, index + 1);
    if (container.children[index] !== element) container.insertBefore(element, container.children[index] ?? null);
  }

  containerOf(parent) {
    if (parent < 0) return this.reader;
    const node = this.nodes.get(parent);
    return node?.panel ?? node?.element ?? this.reader;
  }

  make(role, native) {
    const doc = this.page.doc;
    if (role === kRole.list) {
      const list = doc.createElement('select');
      list.addEventListener('change', () =>
        this.call((m) => m._kn_choose(this.number, list.knId, list.selectedIndex)));
      return list;
    }
    if (role === kRole.table) {
      const box = doc.createElement('div');
      box.className = 'table-box';
      box.tabIndex = 0;
      box.append(doc.createElement('table'));
      return box;
    }
    if (role === kRole.button && native) {
      const button = doc.createElement('button');
      button.type = 'button';
      button.addEventListener('click', () => this.call((m) => m._kn_act(this.number, button.knId)));
      return button;
    }
    const element = doc.createElement('div');
    if (roleNames[role]) element.setAttribute('role', roleNames[role]);
    return element;
  }

  treeNode(id, parent, role, name, state, left, top, width, height, extra, index, count) {
    const native = role === kRole.list || role === kRole.table || (role === kRole.button && index === 1);
    let node = this.nodes.get(id);
    if (!node || node.role !== role) {
      node?.element.remove();
      node?.panel?.remove();
      node = { role, element: this.make(role, native) };
      node.element.knId = id;
      this.nodes.set(id, node);
    }
    this.seen.add(id);
    const element = node.element;
    element.className = native ? 'native' + (role === kRole.table ? ' table-box' : '') : 'over';
    const s = this.scale;
    Object.assign(element.style, {
      left: `${left * s}px`, top: `${top * s}px`, width: `${width * s}px`, height: `${height * s}px`,
    });
    element.hidden = (state & kState.invisible) !== 0;
    if (role === kRole.text) {
      element.textContent = name;
    } else if (role === kRole.list) {
      this.fillList(element, name, extra, index);
    } else if (role === kRole.table) {
      this.fillTable(element, name, extra, index, count);
    } else if (native) {
      element.textContent = name;
      element.disabled = (state & kState.unavailable) !== 0;
    } else {
      element.setAttribute('aria-label', name);
    }
    if (role === kRole.button && !native) element.setAttribute('aria-disabled', String((state & kState.unavailable) !== 0));
    if (role === kRole.tab) {
      element.setAttribute('aria-selected', String((state & kState.selected) !== 0));
      this.tabPanel(node, id, name, (state & kState.selected) !== 0);
    }
    if (state & kState.focusable && !native) element.tabIndex = -1;
    else if (!native) element.removeAttribute('tabindex');
    if (state & kState.focused) this.focusTarget = element;
    const container = this.containerOf(parent);
    // A tab stands in its tab list; what its page holds lies in its panel beside the list.
    this.place(element, container);
    if (node.panel) this.place(node.panel, container.parentElement ?? this.reader);
  }

  tabPanel(node, id, name, selected) {
    if (!node.panel) {
      node.panel = this.page.doc.createElement('div');
      node.panel.className = 'tabpanel';
      node.panel.setAttribute('role', 'tabpanel');
      node.element.id = `tab-${this.number}-${id}`;
      node.panel.setAttribute('aria-labelledby', node.element.id);
    }
    node.panel.hidden = !selected;
  }

  fillList(list, name, extra, index) {
    list.setAttribute('aria-label', name);
    const items = extra.split('\n');
    if (list.knItems !== extra) {
      list.replaceChildren(...items.map((text) => new Option(text)));
      list.knItems = extra;
    }
    list.selectedIndex = index;
  }

  // A table holds the rows it shows, asked of the module as it scrolls, between two spacers as
  // high as the rows above and below; a reader is told where each row is.
  fillTable(box, name, columns, content, count) {
    const table = box.firstChild;
    table.setAttribute('aria-label', name);
    table.setAttribute('aria-rowcount', String(count + 1));
    if (box.knColumns !== columns) {
      box.knColumns = columns;
      const head = table.createTHead();
      head.replaceChildren();
      const row = head.insertRow();
      row.setAttribute('aria-rowindex', '1');
      for (const column of columns.split('\n')) {
        const cell = this.page.doc.createElement('th');
        cell.scope = 'col';
        cell.textContent = column;
        row.append(cell);
      }
      box.addEventListener('scroll', () => this.call(() => this.showRows(box)));
    }
    if (box.knContent === content && box.knCount === count) return;
    Object.assign(box, { knContent: content, knCount: count });
    // After the frame: the module is in the middle of drawing it now.
    queueMicrotask(() => this.call(() => this.showRows(box)));
  }

  showRows(box) {
    const m = this.page.module;
    const table = box.firstChild;
    const rowHeight = table.tHead.rows[0].getBoundingClientRect().height || 16;
    const columns = table.tHead.rows[0].cells.length;
    const first = Math.max(0, Math.floor(box.scrollTop / rowHeight) - 10);
    const shown = Math.ceil(box.clientHeight / rowHeight) + 20;
    const text = m.UTF8ToString(m._kn_table_rows(this.number, box.knId, first, shown));
    const lines = text ? text.split('\n') : [];
    const body = this.page.doc.createElement('tbody');
    const spacer = (rows) => {
      if (rows <= 0) return;
      const row = body.insertRow();
      row.setAttribute('aria-hidden', 'true');
      const cell = row.insertCell();
      cell.colSpan = columns;
      cell.style.cssText = `height: ${rows * rowHeight}px; padding: 0; border: 0`;
    };
    spacer(first);
    lines.forEach((line, i) => {
      const row = body.insertRow();
      row.setAttribute('aria-rowindex', String(first + i + 2));
      for (const cell of line.split('\t')) row.insertCell().textContent = cell;
    });
    spacer(box.knCount - first - lines.length);
    for (const old of table.tBodies) old.remove();
    table.append(body);
  }

  treeEnd() {
    for (const [id, node] of this.nodes) {
      if (this.seen.has(id)) continue;
      node.element.remove();
      node.panel?.remove();
      this.nodes.delete(id);
    }
    // The focus where the model has it, while the window has the page's.
    const active = this.page.doc.activeElement;
    if (this.hasFocus && this.client.contains(active)) {
      const target = this.focusTarget ?? this.client;
      if (active !== target && !(active.closest?.('.native') && !this.focusTarget)) target.focus({ preventScroll: true });
    }
  }

  clip(name, url, active, left, top, width, height) {
    let clip = this.clips.get(name);
    if (!clip) {
      const video = this.page.doc.createElement('video');
      video.muted = true;
      video.loop = true;
      video.playsInline = true;
      video.setAttribute('aria-hidden', 'true');
      clip = { video };
      this.clips.set(name, clip);
      this.client.append(video);
    }
    Object.assign(clip, { url, active, left, top, width, height });
    this.placeClip(clip);
    const video = clip.video;
    video.hidden = !active;
    if (active) {
      if (video.getAttribute('src') !== url) video.src = url;
      video.play().catch(() => {});
    } else {
      video.pause();
    }
  }

  placeClip(clip) {
    const s = this.scale;
    Object.assign(clip.video.style, {
      left: `${clip.left * s}px`, top: `${clip.top * s}px`,
      width: `${clip.width * s}px`, height: `${clip.height * s}px`,
    });
  }
}
