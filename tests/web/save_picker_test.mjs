// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the browser has a save dialog for pages (the File System Access API), "Сохранить как..."
// is that dialog, the statistics are written into the file the player chose, and "Сохранить"
// writes them there again. The dialog stands in for the player: it chooses a file of its own
// and keeps what is written into it.
// Usage: node save_picker_test.mjs SITE
import assert from 'node:assert/strict';

import { playAGame, press, storedFile, withSite } from './site.mjs';

const [site] = process.argv.slice(2);

function chooseAFile() {
  window.knWritten = [];
  window.showSaveFilePicker = async () => ({
    name: 'Выбранный.ini',
    createWritable: async () => {
      const parts = [];
      return {
        write: async (bytes) => parts.push(new TextDecoder().decode(bytes)),
        close: async () => window.knWritten.push(parts.join('')),
      };
    },
  });
}

const written = (page, count) =>
  page.waitForFunction((n) => window.knWritten.length === n, { timeout: 10000 }, count)
    .then(() => page.evaluate(() => window.knWritten));

await withSite(site, async ({ browser, url }) => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(chooseAFile);
  await page.goto(url);
  await page.waitForSelector('#game section');
  await playAGame(page);
  const statistics = await storedFile(page, 'Save/AutoSave.ini');

  await press(page, 'Control', 'Shift', 'KeyS');
  assert.deepEqual(await written(page, 1), [statistics]);
  assert.equal(await page.$('dialog.kn-file-dialog'), null, "the browser's dialog, not the page's");
  await page.waitForFunction(() => /\[Выбранный\.ini\]/.test(document.body.innerText));

  await press(page, 'Control', 'KeyS');
  assert.deepEqual(await written(page, 2), [statistics, statistics]);
});
console.log("the browser's save dialog: the chosen file written, and written again by Сохранить");
