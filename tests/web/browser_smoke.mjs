// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests' tools, tried once: Debian's Chromium started headless and driven through
// puppeteer-core (a click, a text read back), and axe-core run on the page.
// Usage: node browser_smoke.mjs; CHROMIUM names the browser when it is not "chromium" on PATH.
// The packages come from the lock file in the source folder: npm ci (make test runs it).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { launchChromium } from './chromium.mjs';

const require = createRequire(import.meta.url);

const pageHtml = `<!doctype html>
<html lang="ru">
<title>Крестики-нолики</title>
<main>
  <h1>Крестики-нолики</h1>
  <button type="button">Новая игра</button>
  <p role="status"></p>
</main>
<script>
  document.querySelector('button').addEventListener('click', () => {
    document.querySelector('p').textContent = 'Ваш ход';
  });
</script>
</html>`;

const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.setContent(pageHtml);
  await page.click('button');
  assert.equal(await page.$eval('p', (p) => p.textContent), 'Ваш ход');

  await page.addScriptTag({ content: readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') });
  const { violations, testEngine } = await page.evaluate(() => window.axe.run());
  assert.deepEqual(violations.map((v) => v.id), []);

  const puppeteerVersion = require('puppeteer-core/package.json').version;
  console.log(`${await browser.version()}, puppeteer-core ${puppeteerVersion}, ` +
              `axe-core ${testEngine.version}, Node.js ${process.version}`);
} finally {
  await browser.close();
}
