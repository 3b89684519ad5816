// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site as an installable offline app: Chromium finds no installability error in it; after
// the first visit, with the network cut and the server gone, a reload starts the game from the
// service worker's cache and a whole game is played and stored; and a new build of the site
// takes the old one's place whole: the open page keeps the old files, the next visit has only
// the new ones.
// Usage: node offline_test.mjs SITE
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveSite } from '../../tools/serve_web.mjs';
import { countIn, openGame, playAGame, storedFile, waitForGame, withSite } from './site.mjs';

const [site] = process.argv.slice(2);
const copy = mkdtempSync(join(tmpdir(), 'kn-site-'));
cpSync(site, copy, { recursive: true });

const caches = (page) => page.evaluate(() => caches.keys());
const styleSheet = (page) => page.evaluate(() => fetch('game.css').then((response) => response.text()));

function stopped(server) {
  server.close();
  server.closeAllConnections();
}

try {
  // The site's server is stopped to cut the network, and a new one serves the next build.
  await withSite(copy, async ({ browser, url, server: first }) => {
    let server = first;
    const { port } = server.address();
    try {
      const page = await openGame(browser, url);
      const devtools = await page.createCDPSession();
      const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);

      // The worker has cached the whole site once it is active.
      assert.ok(await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready.then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), 20000))])), 'a service worker active');
      const [firstCache] = await caches(page);
      stopped(server);
      await page.setOfflineMode(true);
      await page.reload();
      await waitForGame(page);
      assert.notEqual(await page.$('#game section'), null, 'the game window, not an error');
      await playAGame(page);
      assert.equal(countIn(await storedFile(page, 'Save/AutoSave.ini'), 'Total Games'), 1);

      // A new build: one file changed, the list made again.
      const changed = '/* the next build */\n';
      appendFileSync(join(copy, 'game.css'), changed);
      execFileSync(process.execPath, [new URL('../../tools/site_files.mjs', import.meta.url).pathname, copy]);
      server = await serveSite(copy, port);
      await page.setOfflineMode(false);
      await page.reload();
      await waitForGame(page);
      await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting,
                                 { timeout: 20000 });
      assert.ok(!(await styleSheet(page)).endsWith(changed), 'the open page keeps its build');
      await page.close();

      const next = await openGame(browser, url);
      await next.waitForFunction((old) => caches.keys().then((names) =>
          names.length === 1 && names[0] !== old), { timeout: 20000 }, firstCache);
      assert.ok((await styleSheet(next)).endsWith(changed), 'the next visit has the new build');
    } finally {
      stopped(server);
    }
  });
} finally {
  rmSync(copy, { recursive: true, force: true });
}
console.log('installable; offline the game starts and plays; a new build replaces the old whole');
