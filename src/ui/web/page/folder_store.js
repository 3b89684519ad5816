// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game folder's tree kept in the browser's storage, in IndexedDB: one object store of
// paths to their bytes and modes. IndexedDB, not the origin-private file system, because it
// writes many files in one transaction: the statistics and the history go in together or not
// at all, and a page closed halfway leaves the last whole tree for its next start.

const DATABASE = 'krestiki-noliki';
const FILES = 'files';

function opened() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(FILES);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = transaction.onerror = () => reject(transaction.error);
  });
}

function answer(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// Every folder and file under root, parents before what they hold.
function entriesOf(FS, root) {
  const entries = [];
  const walk = (path) => {
    const { mode } = FS.stat(path);
    if (FS.isDir(mode)) {
      entries.push([path, { mode }]);
      for (const name of FS.readdir(path))
        if (name !== '.' && name !== '..') walk(`${path}/${name}`);
    } else if (FS.isFile(mode)) {
      entries.push([path, { mode, bytes: FS.readFile(path) }]);
    }
  };
  walk(root);
  return entries;
}

export class FolderStore {
  constructor(database, root) {
    this.database = database;
    this.root = root;
  }

  static async open(root) {
    return new FolderStore(await opened(), root);
  }

  // Puts the stored tree back into the module's file system.
  async restoreInto(FS) {
    const store = this.database.transaction(FILES, 'readonly').objectStore(FILES);
    const [paths, entries] = await Promise.all([answer(store.getAllKeys()), answer(store.getAll())]);
    // Keys come sorted, so a folder comes before what it holds.
    paths.forEach((path, i) => {
      const { mode, bytes } = entries[i];
      if (!bytes) {
        if (!FS.analyzePath(path).exists) FS.mkdir(path, mode);
        return;
      }
      FS.writeFile(path, bytes);
      FS.chmod(path, mode);
    });
  }

  // The whole tree as it is now, replacing what was stored, in one transaction. Its contents are
  // taken before this returns, so stores asked for one after another land in that order.
  storeFrom(FS) {
    const entries = entriesOf(FS, this.root);
    const transaction = this.database.transaction(FILES, 'readwrite', { durability: 'strict' });
    const store = transaction.objectStore(FILES);
    store.clear();
    for (const [path, entry] of entries) store.put(entry, path);
    return finished(transaction);
  }
}
