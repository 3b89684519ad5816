// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file commands' dialogs in the page (the game waits for them: src/ui/web/web_dialogs.cpp).
// "Загрузить..." offers the game folder's own statistics files and a file from the player's
// computer, which is put under /uploads/; "Сохранить как..." names a file under /downloads/,
// which is handed to the player once written (handover.js).
import { rememberChosenFile } from './handover.js';

export const UPLOADS = '/uploads';
export const DOWNLOADS = '/downloads';

// "*.INI" matches "a.ini"; "*.*" every name.
function matches(name, pattern) {
  const suffix = pattern.replace(/^\*/, '').toLowerCase();
  return suffix === '.*' || name.toLowerCase().endsWith(suffix);
}

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

function button(text, value) {
  return element('button', { type: 'submit', value, textContent: text });
}

// The dialogs' look, fetched with the first of them.
function addStyleSheet() {
  if (document.getElementById('kn-file-dialogs-style')) return;
  document.head.append(element('link', { id: 'kn-file-dialogs-style', rel: 'stylesheet',
                                         href: new URL('file_dialogs.css', import.meta.url).href }));
}

// Shows a modal dialog of these controls; its answer is the pressed button's value, '' when
// cancelled (Escape, "Отмена").
function ask(title, controls, buttons) {
  const cancel = Object.assign(button('Отмена', ''), { formNoValidate: true });
  const heading = element('h2', { id: 'kn-file-dialog-title', textContent: title });
  const form = element('form', { method: 'dialog' }, [heading, ...controls,
    element('p', { className: 'kn-file-dialog-buttons' }, [...buttons, cancel])]);
  addStyleSheet();
  const dialog = element('dialog', { className: 'kn-file-dialog' }, [form]);
  dialog.setAttribute('aria-labelledby', heading.id);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      resolve(dialog.returnValue);
    });
    dialog.showModal();
  });
}

// The browser's own file chooser; null when the player cancels it.
function pickFromComputer() {
  return new Promise((resolve) => {
    const input = element('input', { type: 'file', hidden: true });
    const answer = (file) => {
      input.remove();
      resolve(file);
    };
    input.addEventListener('change', () => answer(input.files[0] ?? null));
    input.addEventListener('cancel', () => answer(null));
    document.body.append(input);
    input.click();
  });
}

async function upload(FS, file) {
  const path = `${UPLOADS}/${file.name}`;
  FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
  return path;
}

// The game folder's files of the dialog's pattern; any other file comes from the computer.
async function runOpen(FS, settings) {
  const folder = settings.folder.startsWith('/') ? settings.folder : `${FS.cwd()}/${settings.folder}`;
  const names = FS.analyzePath(folder).exists
    ? FS.readdir(folder).filter((name) => FS.isFile(FS.stat(`${folder}/${name}`).mode) &&
                                         matches(name, settings.pattern)).sort()
    : [];
  const list = element('select', { size: Math.min(Math.max(names.length, 2), 8), id: 'kn-file-list' },
                       names.map((name) => element('option', { value: name, textContent: name })));
  if (names.length) list.selectedIndex = 0;
  const label = element('label', { htmlFor: list.id, textContent: 'Файлы игры:' });
  const open = button('Открыть', 'open');
  open.disabled = !names.length;
  list.addEventListener('dblclick', () => open.click());
  const answer = await ask(settings.title, [label, list], [open, button('С компьютера…', 'computer')]);
  if (answer === 'open') return `${folder}/${list.value}`;
  if (answer !== 'computer') return null;
  const file = await pickFromComputer();
  return file ? upload(FS, file) : null;
}

// The name the player typed, with the dialog's extension when he gave none, as the desktops do.
function withExtension(name, extension) {
  return extension && !name.includes('.') ? `${name}.${extension.toLowerCase()}` : name;
}

async function runSaveInPage(settings) {
  const name = element('input', { type: 'text', id: 'kn-file-name', value: settings.proposed,
                                  required: true, pattern: '[^/]+' });
  const label = element('label', { htmlFor: name.id, textContent: 'Имя файла:' });
  const answer = await ask(settings.title, [label, name], [button('Сохранить', 'save')]);
  return answer === 'save' ? `${DOWNLOADS}/${withExtension(name.value.trim(), settings.extension)}`
                           : null;
}

async function runSave(settings) {
  if (!window.showSaveFilePicker) return runSaveInPage(settings);
  try {
    const handle = await window.showSaveFilePicker({ suggestedName: settings.proposed || undefined });
    const path = `${DOWNLOADS}/${handle.name}`;
    rememberChosenFile(path, handle);
    return path;
  } catch (error) {
    // Cancelled by the player; refused by the browser (no gesture left, a policy): the page's own.
    return error.name === 'AbortError' ? null : runSaveInPage(settings);
  }
}

// The game's Run(dialog): the chosen path, or null when cancelled.
export function runFileDialog(FS, settings) {
  return settings.save ? runSave(settings) : runOpen(FS, settings);
}
