// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game folder kept in the browser: a reload brings back the statistics and the history (the
// files in storage read back, the next game counted on top of them, the totals shown), and a
// second tab on the site is refused with the desktop's message while the first plays.
// Usage: node page_storage_test.mjs SITE
import assert from 'node:assert/strict';

import {
  countIn, openGame, playAGame, shownTotalGames, storedFile, waitForGame, withSite,
} from './site.mjs';

const [site] = process.argv.slice(2);

await withSite(site, async ({ browser, url }) => {
  const page = await openGame(browser, url);
  await playAGame(page);
  const statistics = await storedFile(page, 'Save/AutoSave.ini');
  const history = await storedFile(page, 'Save/History.csv');
  assert.equal(countIn(statistics, 'Total Games'), 1);
  assert.equal(history.trimEnd().split('\r\n').length, 2, 'the header and the game');

  const second = await openGame(browser, url);
  const refusal = await second.$eval('dialog.box', (box) => box.textContent);
  assert.match(refusal, /используется другой запущенной игрой/);
  assert.equal(await second.$('#game section'), null, 'the second tab started no game');
  await second.close();

  await page.reload();
  await waitForGame(page);
  assert.equal(await storedFile(page, 'Save/AutoSave.ini'), statistics, 'nothing written at start');
  assert.equal(await shownTotalGames(page), 1);
  await playAGame(page);
  assert.equal(countIn(await storedFile(page, 'Save/AutoSave.ini'), 'Total Games'), 2);
  const rows = (await storedFile(page, 'Save/History.csv')).trimEnd().split('\r\n');
  assert.equal(rows.length, 3);
  assert.equal(rows.slice(0, 2).join('\r\n'), history.trimEnd(), 'the first game kept as it was');
});
console.log('reload keeps the statistics and the history; a second tab is refused');
