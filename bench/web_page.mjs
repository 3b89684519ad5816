// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node bench/web_page.mjs [SITE]: the browser edition (build/web, made by `make web`) in Debian's
// Chromium, headless.
// - First frame: from the navigation's start to the first animation frame after the game window's
//   canvas was first drawn, against a static page that shows the same empty window (a picture of
//   it taken from the game, on the same style sheet) to the frame after its picture is decoded.
//   Each run in a fresh profile context, so a first visit: nothing cached, no service worker.
//   RUNS (7) runs each, alternately, after one untimed warm-up of each; medians and the ratio.
// - CPU: the renderer's task and script time (DevTools Performance.getMetrics) over 10 s while
//   the game waits for the player, and over 10 s of the end display after a game.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveSite } from '../tools/serve_web.mjs';
import { launchChromium } from '../tests/web/chromium.mjs';
import { playAGame } from '../tests/web/site.mjs';

const site = process.argv[2] ?? 'build/web';
const runs = Number(process.env.RUNS ?? 7);

// Marks the first frame after the first drawing into a canvas of the game, or after the bare
// page's picture is decoded (window.knFirstFrame, in ms since the navigation started).
function markFirstFrame() {
  const mark = () => requestAnimationFrame(() => { window.knFirstFrame ??= performance.now(); });
  const draw = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function (...args) {
    if (window.knFirstFrame === undefined && this.canvas.isConnected) mark();
    return draw.apply(this, args);
  };
  window.knPictureShown = (picture) => picture.decode().then(mark);
}

async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(markFirstFrame);
    await page.goto(url);
    await page.waitForFunction(() => window.knFirstFrame !== undefined, { timeout: 30000 });
    return await page.evaluate(() => window.knFirstFrame);
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function cpuOver(page, seconds) {
  const devtools = await page.createCDPSession();
  await devtools.send('Performance.enable');
  const metric = async () => Object.fromEntries(
      (await devtools.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]));
  const before = await metric();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = await metric();
  const ms = (name) => ((after[name] - before[name]) * 1000).toFixed(1);
  return `tasks ${ms('TaskDuration')} ms, scripts ${ms('ScriptDuration')} ms, ` +
         `layouts ${after.LayoutCount - before.LayoutCount}, styles ${after.RecalcStyleCount - before.RecalcStyleCount}`;
}

const server = await serveSite(site, 0);
const bareFolder = mkdtempSync(join(tmpdir(), 'kn-bare-page-'));
const bareServer = await serveSite(bareFolder, 0);
const browser = await launchChromium();
try {
  const url = `http://127.0.0.1:${server.address().port}/`;
  const page = await browser.newPage();
  await page.goto(url);
  const window = await page.waitForSelector('#game section');
  await new Promise((resolve) => setTimeout(resolve, 500));
  await window.screenshot({ path: join(bareFolder, 'window.png') });
  writeFileSync(join(bareFolder, 'index.html'), `<!doctype html>
<html lang="ru"><head><meta charset="utf-8"><title>Крестики-нолики</title>
<link rel="stylesheet" href="${url}game.css"></head>
<body><main id="game"><img src="window.png" alt="Крестики-нолики" onload="knPictureShown(this)"></main></body></html>
`);
  const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;

  console.log(`CPU while the game waits (10 s): ${await cpuOver(page, 10)}`);
  await playAGame(page);
  console.log(`CPU while the end display shows (10 s): ${await cpuOver(page, 10)}`);
  await page.close();

  await firstFrame(browser, url);
  await firstFrame(browser, bareUrl);
  const game = [], bare = [];
  for (let run = 0; run < runs; ++run) {
    game.push(await firstFrame(browser, url));
    bare.push(await firstFrame(browser, bareUrl));
  }
  const [g, b] = [median(game), median(bare)];
  console.log(`first frame, median of ${runs}: game ${g.toFixed(1)} ms, static page ${b.toFixed(1)} ms, ` +
              `ratio ${(g / b).toFixed(2)}`);
  console.log(`  game runs: ${game.map((t) => t.toFixed(0)).join(' ')}; static: ${bare.map((t) => t.toFixed(0)).join(' ')}`);
} finally {
  await browser.close();
  server.close();
  bareServer.close();
  rmSync(bareFolder, { recursive: true, force: true });
}
