// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site as an installable offline app: Chromium finds no installability error in it, and
// after the first visit, with the network cut and the server gone, a reload starts the game
// from the service worker's cache and a whole game is played and stored.
// Usage: node offline_test.mjs SITE
import assert from 'node:assert/strict';

import { countIn, openGame, playAGame, storedFile, waitForGame, withSite } from './site_session.mjs';

const [site] = process.argv.slice(2);

await withSite(site, async ({ browser, url, server }) => {
  const page = await openGame(browser, url);
  const devtools = await page.createCDPSession();
  const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  // The worker has cached the whole site once it is active.
  assert.ok(await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 20000))])), 'a service worker active');
  server.close();
  server.closeAllConnections();
  await page.setOfflineMode(true);
  await page.reload();
  await waitForGame(page);
  assert.notEqual(await page.$('#game section'), null, 'the game window, not an error');
  await playAGame(page);
  assert.equal(countIn(await storedFile(page, 'Save/AutoSave.ini'), 'Total Games'), 1);
});
console.log('installable, and offline the game starts and plays');
