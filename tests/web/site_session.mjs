// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page services' tests share: the site served on a free port of localhost as a file
// host serves it (tools/serve_web.mjs), Chromium with a fresh profile, the game opened in a tab,
// and the game folder's files as the browser's storage holds them.
import { serveSite } from '../../tools/serve_web.mjs';
import { launchChromium } from './chromium.mjs';

// Runs test({ browser, url, server }) and closes both whatever happens.
export async function withSite(site, test) {
  const server = await serveSite(site, 0);
  const browser = await launchChromium();
  try {
    await test({ browser, url: `http://127.0.0.1:${server.address().port}/`, server });
  } finally {
    await browser.close();
    server.close();
  }
}

// The page's game window is there: the module started and drew its window, or refused.
export async function waitForGame(page) {
  await page.waitForSelector('#game section, dialog.box', { timeout: 30000 });
}

export async function openGame(browser, url) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page:', error.message));
  await page.goto(url);
  await waitForGame(page);
  return page;
}

// A file of the game folder as stored (src/ui/web/page/folder_store.js), as text; null when
// the storage has none.
export function storedFile(page, name) {
  return page.evaluate((path) => new Promise((resolve, reject) => {
    const request = indexedDB.open('krestiki-noliki');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const database = request.result;
      if (!database.objectStoreNames.contains('files')) return resolve(null);
      const read = database.transaction('files').objectStore('files').get(path);
      read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result.bytes) : null);
      read.onerror = () => reject(read.error);
    };
  }), `/game/${name}`);
}

// A key with its modifiers: press(page, 'Control', 'Shift', 'KeyS').
export async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.down(key);
  for (const key of keys.reverse()) await page.keyboard.up(key);
}

export function countIn(statistics, key) {
  const found = statistics?.match(new RegExp(`^${key}=(\\d+)\\r$`, 'm'));
  return found ? Number(found[1]) : 0;
}

// Plays one game by the keys: a new game (F2), then the cells 1 to 9 pressed over and over
// (a taken cell is refused, the computer answers) until the stored statistics count one more.
export async function playAGame(page) {
  const before = countIn(await storedFile(page, 'Save/AutoSave.ini'), 'Total Games');
  await page.keyboard.press('F2');
  for (let round = 0; round < 40; ++round) {
    for (let cell = 1; cell <= 9; ++cell) await page.keyboard.press(`Digit${cell}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
    if (countIn(await storedFile(page, 'Save/AutoSave.ini'), 'Total Games') > before) return;
  }
  throw new Error('the game by keys did not end');
}

// Widens the window to its statistics ("Параметры → Показать статистику") and reads the count of
// games there, as the reader's tree has it.
export async function shownTotalGames(page) {
  for (const caption of ['Параметры', 'Показать статистику']) {
    const [item] = await page.$$(
        `xpath/.//*[@role="menuitem" and starts-with(normalize-space(.), "${caption}")]`);
    await item.click();
  }
  const games = /Всего сыграно игр: (\d+)/;
  await page.waitForFunction(
      (pattern) => new RegExp(pattern).test(document.getElementById('game').innerText), {},
      games.source);
  return Number((await page.$eval('#game', (game) => game.innerText)).match(games)[1]);
}
