// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every test of the browser edition shares: the site served from build/web on a free port
// of localhost as a file host serves it (tools/serve_web.mjs) and opened in Chromium with a
// fresh profile; what the tests read off the page (the reader's nodes of the game's window, as a
// reader finds them) and the game folder's files as the browser's storage holds them.
import { serveSite } from '../../tools/serve_web.mjs';
import { launchChromium } from './chromium.mjs';

export const results = ['Вы выиграли!', 'Вы проиграли!', 'Боевая ничья!'];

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

// Runs test(open) with a browser and the site; open(viewport, setUp) gives a fresh page of the
// game, its window drawn, setUp(page) run before the page loads.
export async function withGame(site, test) {
  await withSite(site, async ({ browser, url }) => {
    const errors = [];
    // Each page in a profile of its own: one profile's second tab is refused (one game per
    // game folder).
    const open = async (viewport = { width: 1024, height: 768 }, setUp = async () => {}) => {
      const page = await (await browser.createBrowserContext()).newPage();
      page.on('pageerror', (error) => errors.push(error.message));
      await page.setViewport(viewport);
      await setUp(page);
      await page.goto(url);
      await page.waitForSelector('.client [aria-label="Клетка 5: пусто"]');
      return page;
    };
    await test(open);
    if (errors.length) throw new Error(`the page threw: ${errors.join('; ')}`);
  });
}

// The nine cells' names, in order.
export function cells(page) {
  return page.$$eval('.client [role="button"][aria-label^="Клетка"]', (nodes) =>
    nodes.map((node) => node.getAttribute('aria-label')));
}

// What the message panel over the board says: the window's first button.
export function message(page) {
  return page.$eval('.client [role="button"]', (node) => node.getAttribute('aria-label'));
}

export function waitForMessage(page, wanted) {
  return page.waitForFunction(
    (texts) => texts.includes(document.querySelector('.client [role="button"]')?.getAttribute('aria-label')),
    { timeout: 10000 }, wanted);
}

// The middle of a control in the page's pixels, found by its reader's name.
export async function centreOf(page, name) {
  const box = await (await page.$(`.client [aria-label="${name}"]`)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Chooses a menu command with the pointer: its title, then the item.
export async function chooseInMenu(page, title, item) {
  const [titleButton] = await page.$$(`xpath/.//ul[@role="menubar"]//button[normalize-space()="${title}"]`);
  await titleButton.click();
  const [entry] = await page.$$(`xpath/.//ul[@role="menu"]//*[starts-with(@role,"menuitem")][span[1][normalize-space()="${item}"]]`);
  await entry.click();
}

// Waits for the new game's board: no nought on it, and no result said.
export function waitForNewGame(page) {
  return page.waitForFunction((ends) => {
    const names = [...document.querySelectorAll('.client [role="button"]')].map((n) => n.getAttribute('aria-label'));
    return !ends.includes(names[0]) && names.every((name) => !name.endsWith('нолик'));
  }, { timeout: 10000 }, results);
}

// Plays the game on from the player's move until it ends, each "0" on the first open cell by
// play(cellNumber); answers the result.
export async function playToTheEnd(page, play) {
  for (;;) {
    await waitForMessage(page, ['Ваш ход', ...results]);
    const said = await message(page);
    if (results.includes(said)) return said;
    const open = (await cells(page)).findIndex((name) => name.endsWith('пусто'));
    await play(open + 1);
    await page.waitForFunction(
      (n) => !document.querySelector(`.client [aria-label="Клетка ${n}: пусто"]`), { timeout: 5000 }, open + 1);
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
