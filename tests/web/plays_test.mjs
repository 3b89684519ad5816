// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games in the page at each level: one by keys (F2, the digits), one by taps (the message
// panel, the cells), each to its end, whose display the canvas shows in the result's colour, with
// its clip over the board ("Видео" on).
// Usage: node plays_test.mjs SITE_FOLDER
import assert from 'node:assert/strict';

import { centreOf, chooseInMenu, message, playToTheEnd, results, waitForNewGame, withGame } from './site.mjs';

const colours = { 'Вы выиграли!': [0, 128, 0], 'Вы проиграли!': [255, 0, 0], 'Боевая ничья!': [128, 128, 0] };

// Whether the canvas shows the colour anywhere over the panel: the result's caption.
async function panelShows(page, rgb) {
  return page.evaluate(async (wanted) => {
    const panel = document.querySelector('.client [role="button"]');
    const canvas = panel.closest('.client').querySelector('canvas');
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const px = (v) => Math.round(parseFloat(v) * ratio);
    const { left, top, width, height } = panel.style;
    const data = canvas.getContext('2d').getImageData(px(left), px(top), px(width), px(height)).data;
    for (let i = 0; i < data.length; i += 4)
      if (Math.abs(data[i] - wanted[0]) + Math.abs(data[i + 1] - wanted[1]) + Math.abs(data[i + 2] - wanted[2]) < 30)
        return true;
    return false;
  }, rgb);
}

// The clip of a result, as the page plays it over the window: its file and whether it shows.
const clips = { 'Вы выиграли!': 'YouWin.webm', 'Вы проиграли!': 'GameOver.webm' };
function clipShown(page, file) {
  return page.waitForFunction((name) => [...document.querySelectorAll('.client video')].some(
    (video) => !video.hidden && video.src.endsWith(`/Data%20base/Video/${name}`) && video.readyState >= 2),
  { timeout: 5000 }, file);
}

await withGame(process.argv[2], async (open) => {
  const page = await open();
  await page.touchscreen.tap(0, 0);  // a touch screen from the start
  await chooseInMenu(page, 'Параметры', 'Видео');
  for (const level of [1, 2, 3, 4]) {
    await chooseInMenu(page, 'Уровень сложности', `Уровень ${level}`);
    assert.equal(await page.$eval(`xpath/.//*[@role="menuitemcheckbox"][span[1][.="Уровень ${level}"]]`,
                                  (item) => item.getAttribute('aria-checked')), 'true');

    await page.focus('.client');
    await page.keyboard.press('F2');
    await waitForNewGame(page);
    const byKeys = await playToTheEnd(page, (cell) => page.keyboard.press(`Digit${cell}`));
    assert.ok(results.includes(byKeys), byKeys);
    assert.ok(await panelShows(page, colours[byKeys]), `level ${level}: "${byKeys}" is not drawn in its colour`);
    if (clips[byKeys]) await clipShown(page, clips[byKeys]);

    const panel = await centreOf(page, await message(page));
    await page.touchscreen.tap(panel.x, panel.y);
    await waitForNewGame(page);
    const byTaps = await playToTheEnd(page, async (cell) => {
      const { x, y } = await centreOf(page, `Клетка ${cell}: пусто`);
      await page.touchscreen.tap(x, y);
    });
    assert.ok(results.includes(byTaps), byTaps);
    console.log(`level ${level}: by keys "${byKeys}", by taps "${byTaps}"`);
  }
});
