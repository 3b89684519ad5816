// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the page, through Chromium's own accessibility tree: the cells
// by the model's names as the game goes, the message panel, the statistics as "caption: value",
// the news in a live region; and axe-core finds nothing wrong with the window, the wide window,
// the history window and the help.
// Usage: node reader_test.mjs SITE_FOLDER
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { chooseInMenu, waitForMessage, waitForNewGame, withGame } from './site.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Every node of Chromium's tree below the page, as role and name.
async function readerNodes(page) {
  const found = [];
  const walk = (node) => {
    found.push({ role: node.role, name: node.name, focused: node.focused });
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  return found;
}

async function axeViolations(page, what) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const { violations } = await page.evaluate(() => window.axe.run());
  assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`), [], what);
}

await withGame(process.argv[2], async (open) => {
  const page = await open();
  let nodes = await readerNodes(page);
  const cells = nodes.filter((n) => n.role === 'button' && n.name.startsWith('Клетка'));
  assert.deepEqual(cells.map((n) => n.name), [1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => `Клетка ${n}: пусто`));
  assert.ok(nodes.some((n) => n.role === 'button' && n.name === 'Новая игра'), 'no message panel');
  await axeViolations(page, 'the window');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await axeViolations(page, 'the window with its menu open');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');

  // The reader's focus is the model's: Tab walks the model's order, the page's focus with it.
  await page.focus('.client');
  const focused = async () => (await readerNodes(page)).filter((n) => n.focused).map((n) => n.name);
  const focusOn = (name) => page.waitForFunction(
    (wanted) => document.activeElement.getAttribute('aria-label') === wanted, { timeout: 5000 }, name);
  await focusOn('Новая игра');
  for (const cell of ['Клетка 1: пусто', 'Клетка 2: пусто']) {
    await page.keyboard.press('Tab');
    await focusOn(cell);
    assert.deepEqual(await focused(), [cell]);
  }

  await page.keyboard.press('F2');
  await waitForNewGame(page);
  await waitForMessage(page, ['Ваш ход']);
  nodes = await readerNodes(page);
  assert.ok(nodes.some((n) => n.role === 'button' && n.name === 'Ваш ход'), 'the panel does not say "Ваш ход"');
  const free = nodes.find((n) => n.role === 'button' && n.name.endsWith(': пусто')).name.match(/\d/)[0];
  await page.keyboard.press(`Digit${free}`);
  await page.waitForSelector(`.client [aria-label="Клетка ${free}: нолик"]`);
  await waitForMessage(page, ['Ваш ход', 'Вы выиграли!', 'Вы проиграли!', 'Боевая ничья!']);
  nodes = await readerNodes(page);
  const names = nodes.filter((n) => n.role === 'button').map((n) => n.name);
  assert.ok(names.includes(`Клетка ${free}: нолик`), names.join(', '));
  assert.ok(names.some((name) => /^Клетка \d: крестик$/.test(name)), names.join(', '));
  // The computer's move was news, said in the live region.
  const crossed = names.filter((name) => name.endsWith('крестик')).map((name) => name.match(/\d/)[0]);
  const news = await page.$eval('[aria-live]', (region) => region.textContent);
  assert.ok(crossed.some((cell) => news.includes(`Крестик: клетка ${cell}`)), news);

  await chooseInMenu(page, 'Параметры', 'Показать статистику');
  await page.waitForFunction(() => document.querySelector('.client').getBoundingClientRect().width === 725);
  nodes = await readerNodes(page);
  assert.ok(nodes.some((n) => n.name === 'Всего сыграно игр: 0'), 'no statistics as "caption: value"');
  assert.ok(nodes.some((n) => n.role === 'tab' && n.name === 'Рекорды, Уровень 1'), 'no level tabs');
  await axeViolations(page, 'the wide window');

  await chooseInMenu(page, 'Параметры', 'История игр...');
  await page.waitForSelector('.history:not([hidden]) canvas');
  await axeViolations(page, 'the history window');
  await page.keyboard.press('Escape');
  await page.waitForSelector('.history', { hidden: true });

  // The help during a game: the module waits for the box, its timers and the player's input with
  // it, and the game's clock goes on once the box is closed.
  await page.keyboard.press('F2');
  await waitForNewGame(page);
  await waitForMessage(page, ['Ваш ход']);
  await page.keyboard.press('F1');
  await page.waitForSelector('dialog[open]');
  nodes = await readerNodes(page);
  assert.ok(nodes.some((n) => n.role === 'dialog' && n.name === 'Справка'), 'no help box');
  await axeViolations(page, 'the help');
  // A key that reaches the board while the game waits for the box (as one pressed the moment the
  // box closes does) waits its turn and plays once the box is closed.
  const waiting = await page.$eval('.client [aria-label^="Клетка"][aria-label$=": пусто"]',
    (cell) => cell.getAttribute('aria-label').match(/\d/)[0]);
  await page.$eval('.client', (client, digit) => client.dispatchEvent(new KeyboardEvent('keydown',
    { code: `Digit${digit}`, key: `${digit}`, bubbles: true, cancelable: true })), waiting);
  await new Promise((done) => setTimeout(done, 1200));
  await page.keyboard.press('Escape');
  await page.waitForSelector('dialog', { hidden: true });
  await page.waitForFunction((name) =>
    document.querySelector(`.client [aria-label="${name}"]`), { timeout: 3000 }, `Клетка ${waiting}: нолик`);
  const clock = () => page.$$eval('.client [role="group"]', (bars) =>
    bars.map((bar) => bar.getAttribute('aria-label').match(/\d:\d\d:\d\d/)?.[0]).find(Boolean));
  const closedAt = await clock();
  await page.waitForFunction(async (was) => {
    const now = [...document.querySelectorAll('.client [role="group"]')]
      .map((bar) => bar.getAttribute('aria-label').match(/\d:\d\d:\d\d/)?.[0]).find(Boolean);
    return now !== was;
  }, { timeout: 3000 }, closedAt);
});
