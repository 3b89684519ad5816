// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's windows: a waiting game that wakes nothing up, the statistics widened (the menu by
// keys) and reset, "Выход", the history window with its charts, table, level list and question,
// and a phone's 360 x 640 screen, which the narrow window fills across and the wide one fits.
// Usage: node window_test.mjs SITE_FOLDER
import assert from 'node:assert/strict';

import { chooseInMenu, playToTheEnd, waitForMessage, waitForNewGame, withGame } from './site.mjs';

const clientWidth = (page) => page.$eval('.client', (client) => client.getBoundingClientRect().width);
const hasText = (page, text) => page.waitForFunction(
  (wanted) => [...document.querySelectorAll('.client .over')].some((node) => node.textContent === wanted),
  { timeout: 5000 }, text);

// Counts the page's timeouts and animation frames.
async function countWakeUps(page) {
  await page.evaluateOnNewDocument(() => {
    window.wakeUps = 0;
    for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
      const original = window[name];
      window[name] = (...args) => {
        window.wakeUps++;
        return original(...args);
      };
    }
  });
}

await withGame(process.argv[2], async (open) => {
  const page = await open(undefined, countWakeUps);
  // A game that waits for the player asks for no timer and no frame: nothing runs.
  const woken = await page.evaluate(() => window.wakeUps);
  await new Promise((done) => setTimeout(done, 1500));
  assert.equal(await page.evaluate(() => window.wakeUps), woken);
  await page.focus('.client');
  await page.keyboard.press('F2');
  await waitForNewGame(page);
  const result = await playToTheEnd(page, (cell) => page.keyboard.press(`Digit${cell}`));

  assert.equal(await clientWidth(page), 283);
  // The menu by keys: F10 enters it, the arrows walk it, Enter chooses.
  await page.keyboard.press('F10');
  for (const key of ['ArrowRight', 'ArrowDown', 'ArrowDown']) await page.keyboard.press(key);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Показать статистику');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('.client').getBoundingClientRect().width === 725);
  await hasText(page, 'Всего сыграно игр: 1');

  await chooseInMenu(page, 'Параметры', 'Обнулить статистику');
  await hasText(page, 'Всего сыграно игр: 0');

  await chooseInMenu(page, 'Параметры', 'История игр...');
  await page.waitForSelector('.history:not([hidden]) canvas');
  const history = await page.$eval('.history', (window) => ({
    title: window.querySelector('h2').textContent,
    charts: [...window.querySelectorAll('[role="img"]')].map((chart) => chart.getAttribute('aria-label')),
    columns: [...window.querySelectorAll('th')].map((th) => th.textContent),
    rows: [...window.querySelectorAll('tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
    focused: window.contains(document.activeElement),
  }));
  assert.equal(history.title, 'История игр');
  assert.equal(history.charts.length, 3, history.charts.join(' | '));
  assert.deepEqual(history.columns, ['Дата', 'Время', 'Уровень', 'Результат', 'Очки', 'Длительность']);
  // The reset keeps the history: the game played is its one row.
  assert.equal(history.rows.length, 1);
  assert.equal(history.rows[0][2], '1');
  assert.equal(history.rows[0][3], { 'Вы выиграли!': 'победа', 'Вы проиграли!': 'поражение', 'Боевая ничья!': 'ничья' }[result]);
  assert.ok(history.focused, 'the history window did not take the keyboard');
  // A window of its own over the game's, as a desktop cascades it: the game's title bar is left
  // free, and the history's title bar moves the window.
  const uncovered = await page.evaluate(() => {
    const title = document.querySelector('#game section:not(.history) h1').getBoundingClientRect();
    return !document.elementFromPoint(title.left + 4, title.top + title.height / 2).closest('.history');
  });
  assert.ok(uncovered, 'the history window covers the game window\'s title bar');
  const titleBar = await (await page.$('.history .titlebar')).boundingBox();
  const before = await (await page.$('.history')).boundingBox();
  await page.mouse.move(titleBar.x + 40, titleBar.y + titleBar.height / 2);
  await page.mouse.down();
  await page.mouse.move(titleBar.x + 10, titleBar.y + titleBar.height / 2 + 25, { steps: 3 });
  await page.mouse.up();
  const after = await (await page.$('.history')).boundingBox();
  assert.deepEqual([after.x - before.x, after.y - before.y], [-30, 25]);
  // A chart's values under the pointer, in its tip: the day's one game, low in the middle.
  const chart = await (await page.$('.history [role="img"]')).boundingBox();
  await page.mouse.move(chart.x + chart.width / 2, chart.y + chart.height * 0.8);
  await page.waitForFunction(() => document.querySelector('.history .client').title !== '');
  const tip = await page.$eval('.history .client', (client) => client.title);
  const counts = tip.match(/Победы: (\d+)\nНичьи: (\d+)\nПоражения: (\d+)/);
  assert.ok(counts, tip);
  assert.equal(counts.slice(1).map(Number).reduce((a, b) => a + b), 1, tip);
  // A question waits for the player's answer, which comes back to the game: "Нет" keeps the
  // history, "Да" clears it.
  const answer = async (label) => {
    await page.click('.history button.native');
    await page.waitForSelector('dialog[open]');
    const [button] = await page.$$(`xpath/.//dialog[@open]//button[.="${label}"]`);
    await button.click();
    await page.waitForSelector('dialog', { hidden: true });
  };
  await answer('Нет');
  await new Promise((done) => setTimeout(done, 300));
  assert.equal(await page.$$eval('.history tbody tr', (rows) => rows.length), 1);
  await answer('Да');
  await page.waitForFunction(() => document.querySelectorAll('.history tbody tr').length === 0);
  await page.select('.history select', 'Уровень 2');
  // The charts follow the level chosen; the table keeps every game.
  await page.waitForFunction(() => document.querySelector('.history [role="img"]').getAttribute('aria-label').endsWith('Уровень 2'));
  await page.keyboard.press('Escape');
  await page.waitForSelector('.history', { hidden: true });

  // "Выход" in the middle of a game saves and says so: a page does not close itself.
  await page.keyboard.press('F2');
  await waitForNewGame(page);
  await waitForMessage(page, ['Ваш ход']);
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyX');
  await page.keyboard.up('Alt');
  await page.waitForSelector('.ended');
  assert.match(await page.$eval('.ended', (notice) => notice.textContent), /Статистика сохранена/);

  // The narrow window on a page that turns into a phone's; the wide one on a phone from the start.
  const phoneScreen = { width: 360, height: 640, isMobile: true, hasTouch: true };
  for (const [statistics, fits] of [[false, (width) => width >= 350], [true, (width) => width <= 360]]) {
    const phone = await open(statistics ? phoneScreen : undefined);
    if (statistics) await chooseInMenu(phone, 'Параметры', 'Показать статистику');
    else await phone.setViewport(phoneScreen);
    await new Promise((done) => setTimeout(done, 300));
    const width = await clientWidth(phone);
    assert.ok(fits(width), `the ${statistics ? 'wide' : 'narrow'} window is ${width} px wide on the phone`);
    const scroll = await phone.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
    assert.ok(scroll[0] <= 360 && scroll[1] <= 640, `the phone's page scrolls: ${scroll}`);
    await phone.close();
  }
});
