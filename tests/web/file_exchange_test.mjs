// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Statistics files move between the page and the desktop byte for byte: a file the Linux build
// wrote, loaded through "Загрузить..." → "С компьютера…", shows its statistics, and
// "Сохранить как..." hands it back as a download with the same bytes, so the Linux build loads
// what the page saves; the statistics the load replaced are kept in the game folder, whose files
// the dialog offers too. A malformed file is refused with the desktop's message. The download is the page's own: the browser's save dialog is left out here.
// Usage: node file_exchange_test.mjs SITE LINUX_FILES
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { countIn, playAGame, press, shownTotalGames, withSite } from './site.mjs';

const [site, linuxFiles] = process.argv.slice(2);
const linuxStatistics = join(linuxFiles, 'AutoSave.ini');
const downloads = mkdtempSync(join(tmpdir(), 'kn-downloads-'));
const malformed = join(downloads, 'Не статистика.ini');
writeFileSync(malformed, 'not the statistics\r\n');

async function loadFromComputer(page, file) {
  await press(page, 'Control', 'KeyO');
  await page.waitForSelector('dialog.kn-file-dialog');
  const [chooser] = await Promise.all([page.waitForFileChooser(),
                                       page.click('dialog.kn-file-dialog button[value=computer]')]);
  await chooser.accept([file]);
}

async function waitForDownload(name) {
  const path = join(downloads, name);
  for (let tries = 0; tries < 100 && !existsSync(path); ++tries)
    await new Promise((resolve) => setTimeout(resolve, 100));
  return readFileSync(path);
}

try {
  await withSite(site, async ({ browser, url }) => {
    const devtools = await browser.target().createCDPSession();
    await devtools.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      delete window.showSaveFilePicker;
    });
    await page.goto(url);
    await page.waitForSelector('#game section');

    await loadFromComputer(page, malformed);
    const box = await page.waitForSelector('dialog.box');
    assert.match(await box.evaluate((dialog) => dialog.textContent), /не является файлом статистики/);
    await page.click('dialog.box button');

    await playAGame(page);  // statistics of its own, which the load replaces
    await loadFromComputer(page, linuxStatistics);
    const linux = readFileSync(linuxStatistics);
    const games = countIn(linux.toString(), 'Total Games');
    assert.ok(games > 0);
    await page.waitForFunction(() => /\[AutoSave\.ini\]/.test(document.title + document.body.innerText));
    assert.equal(await shownTotalGames(page), games);

    // Cancelled with no name given yet: nothing saved.
    await press(page, 'Control', 'Shift', 'KeyS');
    await page.waitForSelector('dialog.kn-file-dialog #kn-file-name');
    await page.$eval('#kn-file-name', (input) => { input.value = ''; });
    await page.click('dialog.kn-file-dialog button[value=""]');
    await page.waitForSelector('dialog.kn-file-dialog', { hidden: true, timeout: 5000 });

    await press(page, 'Control', 'Shift', 'KeyS');
    // Typed once the name's field has the caret, as a player types.
    await page.waitForFunction(() => document.activeElement?.id === 'kn-file-name');
    await page.$eval('#kn-file-name', (input) => { input.value = ''; });
    await page.keyboard.type('Моя статистика');
    assert.equal(await page.$eval('#kn-file-name', (input) => input.value), 'Моя статистика');
    await page.click('dialog.kn-file-dialog button[value=save]');
    assert.deepEqual(await waitForDownload('Моя статистика.ini'), linux);
    assert.deepEqual(readdirSync(downloads).sort(), ['Моя статистика.ini', 'Не статистика.ini']);

    // The statistics the load replaced were kept in the game folder, which the dialog offers.
    await press(page, 'Control', 'KeyO');
    const offered = await page.waitForSelector('dialog.kn-file-dialog select');
    const kept = await offered.evaluate((list) =>
        [...list.options].map((option) => option.value).find((name) => name.startsWith('До загрузки')));
    assert.ok(kept, 'the statistics kept before the load are offered');
    await offered.select(kept);
    await page.click('dialog.kn-file-dialog button[value=open]');
    await page.waitForFunction(
        () => /Всего сыграно игр: 1\b/.test(document.getElementById('game').innerText));
  });
} finally {
  rmSync(downloads, { recursive: true, force: true });
}
console.log('a Linux file loads in the page, and the page saves it back with the same bytes');
