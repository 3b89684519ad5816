// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's menu as an ARIA menu bar, built from the module's items: F10 or a click
// enters it, the arrows walk it, Enter and Space choose, Escape leaves; Alt and a title's first
// letter open that title's menu. A chosen command goes to the module.
export class MenuBar {
  constructor(doc, page) {
    this.doc = doc;
    this.page = page;
    this.items = new Map();
    this.titles = [];
    this.element = doc.createElement('ul');
    this.element.className = 'menubar';
    this.element.setAttribute('role', 'menubar');
    this.element.setAttribute('aria-label', 'Меню');
    this.element.addEventListener('keydown', (event) => this.key(event));
    doc.addEventListener('pointerdown', (event) => {
      if (!this.element.contains(event.target)) this.close();
    });
  }

  item(id, parent, caption, keys, enabled, checked) {
    let item = this.items.get(id);
    if (!item) item = this.make(id, parent, caption);
    item.enabled = enabled;
    if (item.separator) return;
    item.control.setAttribute('aria-disabled', String(!enabled));
    if (checked && item.control.getAttribute('role') === 'menuitem' && parent >= 0)
      item.control.setAttribute('role', 'menuitemcheckbox');
    if (item.control.getAttribute('role') === 'menuitemcheckbox')
      item.control.setAttribute('aria-checked', String(checked));
    if (item.keys) {
      item.keys.textContent = keys;
      if (keys) item.control.setAttribute('aria-keyshortcuts', keys.replace('Ctrl', 'Control'));
    }
  }

  make(id, parent, caption) {
    const doc = this.doc;
    const li = doc.createElement('li');
    const item = { id, parent, caption, li, children: [] };
    this.items.set(id, item);
    if (parent < 0) {
      li.setAttribute('role', 'none');
      const button = doc.createElement('button');
      button.type = 'button';
      button.setAttribute('role', 'menuitem');
      button.setAttribute('aria-haspopup', 'menu');
      button.setAttribute('aria-expanded', 'false');
      button.tabIndex = -1;
      button.textContent = caption;
      button.addEventListener('click', () => (this.openTitle === item ? this.close() : this.openMenu(item, false)));
      button.addEventListener('pointerenter', () => {
        if (this.openTitle && this.openTitle !== item) this.openMenu(item, false);
      });
      const menu = doc.createElement('ul');
      menu.className = 'menu';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', caption);
      menu.hidden = true;
      li.append(button, menu);
      Object.assign(item, { control: button, menu });
      this.titles.push(item);
      this.element.append(li);
      return item;
    }
    const owner = this.items.get(parent);
    if (caption === '-') {
      li.setAttribute('role', 'separator');
      item.separator = true;
    } else {
      li.setAttribute('role', 'none');
      const control = doc.createElement('div');
      control.setAttribute('role', 'menuitem');
      control.tabIndex = -1;
      const label = doc.createElement('span');
      label.textContent = caption;
      const keys = doc.createElement('span');
      keys.setAttribute('aria-hidden', 'true');
      control.append(label, keys);
      control.addEventListener('click', () => this.choose(item));
      control.addEventListener('pointerenter', () => control.focus());
      li.append(control);
      Object.assign(item, { control, keys });
    }
    owner.children.push(item);
    owner.menu.append(li);
    return item;
  }

  // F10: the first title, its menu closed.
  enter() {
    this.returnTo = this.doc.activeElement;
    this.close(false);
    this.titles[0]?.control.focus();
  }

  openByLetter(letter) {
    const title = this.titles.find((t) => t.caption[0]?.toLowerCase() === letter.toLowerCase());
    if (!title) return false;
    this.returnTo = this.doc.activeElement;
    this.openMenu(title, true);
    return true;
  }

  openMenu(title, focusFirst) {
    if (!this.element.contains(this.doc.activeElement)) this.returnTo = this.doc.activeElement;
    if (this.openTitle && this.openTitle !== title) this.hideMenu(this.openTitle);
    this.openTitle = title;
    title.menu.hidden = false;
    title.control.setAttribute('aria-expanded', 'true');
    const first = title.children.find((c) => !c.separator);
    if (focusFirst && first) first.control.focus();
    else title.control.focus();
  }

  hideMenu(title) {
    title.menu.hidden = true;
    title.control.setAttribute('aria-expanded', 'false');
  }

  // Leaves the menu; the focus goes back where it came from unless told to stay.
  close(giveBack = true) {
    if (this.openTitle) this.hideMenu(this.openTitle);
    this.openTitle = null;
    if (giveBack && this.element.contains(this.doc.activeElement)) {
      (this.returnTo && this.returnTo.isConnected ? this.returnTo : this.page.mainView?.client)?.focus();
    }
  }

  choose(item) {
    if (!item.enabled) return;
    this.close();
    this.page.enterInOrder(() => this.page.module._kn_menu(item.id));
  }

  key(event) {
    const active = this.doc.activeElement;
    const title = this.titles.find((t) => t.control === active);
    const owner = title ?? this.titles.find((t) => t.menu.contains(active));
    if (!owner) return;
    const walkTitles = (step) => {
      const next = this.titles[(this.titles.indexOf(owner) + step + this.titles.length) % this.titles.length];
      if (this.openTitle) this.openMenu(next, true);
      else next.control.focus();
    };
    const entries = owner.children.filter((c) => !c.separator);
    const walkItems = (step) => {
      const at = entries.findIndex((c) => c.control === active);
      const next = entries[(at + step + entries.length) % entries.length];
      next?.control.focus();
    };
    switch (event.key) {
      case 'ArrowLeft': walkTitles(-1); break;
      case 'ArrowRight': walkTitles(1); break;
      case 'ArrowDown':
        if (title) this.openMenu(title, true);
        else walkItems(1);
        break;
      case 'ArrowUp':
        if (title) {
          this.openMenu(title, false);
          entries[entries.length - 1]?.control.focus();
        } else {
          walkItems(-1);
        }
        break;
      case 'Enter':
      case ' ':
        if (title) this.openMenu(title, true);
        else this.choose(entries.find((c) => c.control === active));
        break;
      case 'Escape':
        if (this.openTitle && !title) {
          const open = this.openTitle;
          this.hideMenu(open);
          this.openTitle = null;
          open.control.focus();
        } else {
          this.close();
        }
        break;
      case 'F10':
      case 'Tab':
        this.close();
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
  }
}
