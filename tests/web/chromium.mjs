// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, started headless through puppeteer-core for the browser's tests; CHROMIUM
// names the browser when it is not "chromium" on PATH.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

import puppeteer from 'puppeteer-core';

function findOnPath(name) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    try {
      accessSync(join(folder, name), constants.X_OK);
      return join(folder, name);
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not on PATH (Debian package chromium)`);
}

export function launchChromium() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || findOnPath('chromium'),
    // Chromium refuses to start as root inside its sandbox; a player's browser keeps it.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  });
}
