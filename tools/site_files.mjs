// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes SITE/site-files.js for the service worker: every file of the site, as a path relative
// to it, and a hash of their names and contents, which changes with any file of a new build.
//   node tools/site_files.mjs SITE
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const LIST = 'site-files.js';
const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tools/site_files.mjs SITE');
  process.exit(2);
}

const files = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name)).split(sep).join('/'))
  .filter((name) => name !== LIST)
  .sort();
const hash = createHash('sha256');
for (const name of files) hash.update(`${name}\0`).update(readFileSync(join(site, name))).update('\0');
const list = `// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/site_files.mjs at each build.
self.knSiteFiles = ${JSON.stringify(files.map(encodeURI), null, 1)};
self.knSiteVersion = '${hash.digest('hex').slice(0, 16)}';
`;
writeFileSync(join(site, LIST), list);
