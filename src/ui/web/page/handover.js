// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A statistics file the player saved, handed to him: written into the file he chose in the
// browser's own save dialog where the browser has one (the File System Access API), otherwise
// offered as a download. Either way byte for byte what the game wrote.

// The files the browser's save dialog chose, by the path the game writes them under.
const chosenFiles = new Map();

export function rememberChosenFile(path, handle) {
  chosenFiles.set(path, handle);
}

async function writeInto(handle, bytes) {
  const writable = await handle.createWritable();
  await writable.write(bytes);
  await writable.close();
}

function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has the Blob by the time the page's next tasks run.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Hands the file over once the command that wrote it has finished (a reset reads a saved file
// back in the same command), then removes it from the page's memory.
export function handOver(FS, path) {
  const bytes = FS.readFile(path);
  setTimeout(() => {
    if (FS.analyzePath(path).exists) FS.unlink(path);
  });
  const handle = chosenFiles.get(path);
  if (handle) return writeInto(handle, bytes);
  download(path.slice(path.lastIndexOf('/') + 1), bytes);
  return Promise.resolve();
}
