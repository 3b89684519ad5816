// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page does for the game before it starts (beforeStart, called by game.js): the game
// folder /game restored from the browser's storage and stored whole whenever the game says so,
// one game per folder across the site's tabs, the file commands' dialogs and hand-over, and the
// service worker that lets the site start offline.
import { DOWNLOADS, UPLOADS, runFileDialog } from './file_dialogs.js';
import { FolderStore } from './folder_store.js';
import { handOver } from './handover.js';

const GAME_FOLDER = '/game';

// Held for as long as the page lives; false when another tab of the site holds it. Where the
// browser has no Web Locks there is no other tab to fear.
function holdGameFolder() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(`krestiki-noliki ${GAME_FOLDER}`, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock && new Promise(() => {});
    });
  });
}

// The browser may clear a site's storage when it runs short; asked once, it keeps the game's.
async function askToKeepTheData() {
  try {
    if (navigator.storage?.persist && !(await navigator.storage.persisted()))
      await navigator.storage.persist();
  } catch {
    // the statistics are kept all the same, only less surely
  }
}

// Once the game has started: the worker's first install fetches the whole site, which would
// otherwise compete with the page's own start.
function registerServiceWorkerLater() {
  if (!navigator.serviceWorker) return;
  const register = () => navigator.serviceWorker.register('service-worker.js').catch(() => {
    // the page works online without it
  });
  if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 });
  else setTimeout(register, 1000);
}

// Asked for while the game's module is being made: neither needs it.
const folderHeld = holdGameFolder();
// Without storage (a browser that refuses it to the site) the game plays and keeps nothing.
const storeOpened = FolderStore.open(GAME_FOLDER).catch((error) => {
  console.error('Хранилище браузера недоступно, статистика не сохранится:', error);
  return null;
});

function makeFolder(FS, path) {
  if (!FS.analyzePath(path).exists) FS.mkdir(path);
}

export async function beforeStart(Module) {
  const { FS } = Module;
  [GAME_FOLDER, UPLOADS, DOWNLOADS].forEach((folder) => makeFolder(FS, folder));
  registerServiceWorkerLater();
  // The game is paused in the middle of a call meanwhile, which the page knows (page_waits.cpp).
  Module.knRunFileDialog = (settings) => runFileDialog(FS, settings);
  Module.knReplaced = (path) => {
    if (path.startsWith(`${DOWNLOADS}/`) || path.startsWith(`${UPLOADS}/`))
      handOver(FS, path).catch((error) => console.error('Файл не передан:', error));
  };
  if (!(await folderHeld)) {
    // The game refuses to start with the desktop's message, and nothing here is stored.
    Module.knFolderTaken = true;
    return;
  }
  const store = await storeOpened;
  if (!store) return;
  await store.restoreInto(FS);
  Module.knSavedWhole = () => {
    // A write that failed leaves the last whole tree in storage.
    store.storeFrom(FS).catch((error) => console.error('Папка игры не сохранена в браузере:', error));
  };
  askToKeepTheData();
}
