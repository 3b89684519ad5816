// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's pictures, the same every time but for the game played: after one game
// by keys, the narrow window, its menu open, the wide one (statistics shown), the history window
// and the help, on a desktop-sized page and on a 360 x 640 phone screen.
// Usage: node take_web_screens.mjs OUT_DIR [SITE_FOLDER]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { chooseInMenu, playToTheEnd, waitForNewGame, withGame } from '../tests/web/site.mjs';

const [out, site = 'build/web'] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const settle = () => new Promise((done) => setTimeout(done, 400));

await withGame(site, async (open) => {
  for (const [size, viewport] of [['desktop', { width: 1024, height: 768 }],
                                  ['phone', { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }]]) {
    const page = await open(viewport);
    const shot = async (name) => {
      await settle();
      await page.screenshot({ path: join(out, `web-${size}-${name}.png`) });
    };
    await page.focus('.client');
    await page.keyboard.press('F2');
    await waitForNewGame(page);
    await playToTheEnd(page, (cell) => page.keyboard.press(`Digit${cell}`));
    await shot('narrow');
    await page.keyboard.press('F10');
    for (const key of ['ArrowRight', 'ArrowDown', 'ArrowDown']) await page.keyboard.press(key);
    await shot('menu');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await chooseInMenu(page, 'Параметры', 'Показать статистику');
    await shot('wide');
    await chooseInMenu(page, 'Параметры', 'История игр...');
    await page.waitForSelector('.history:not([hidden]) canvas');
    await shot('history');
    await page.keyboard.press('Escape');
    await page.waitForSelector('.history', { hidden: true });
    await page.keyboard.press('F1');
    await page.waitForSelector('dialog.box');
    await shot('help');
    await page.close();
  }
});
