// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a browser needs of the edition's site besides its page: the media pack in formats every
// browser plays, as long and as large as the desktop's and made again byte for byte, opened by
// Debian's Chromium too, and the manifest with the icons it names.
// Usage: node check_web_assets.mjs SITE_DIR MEDIA_SCRIPT (CHROMIUM: as in chromium.mjs)
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium } from './chromium.mjs';

const [site, mediaScript] = process.argv.slice(2);
const sitePack = join(site, 'Data base');

function run(command, args) {
  return execFileSync(command, args, { maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'pipe'] });
}

function filesUnder(folder, prefix = '') {
  return readdirSync(join(folder, prefix), { withFileTypes: true })
    .flatMap((entry) => {
      const path = join(prefix, entry.name);
      return entry.isDirectory() ? filesUnder(folder, path) : [path];
    })
    .sort();
}

function probe(file) {
  const json = run('ffprobe', ['-v', 'error', '-count_frames', '-show_streams', '-show_format',
                               '-of', 'json', file]);
  return JSON.parse(json.toString());
}

// The loudest sample, in dB of full scale, from ffmpeg's report on stderr.
function maxVolume(file) {
  const { status, stderr } = spawnSync('ffmpeg', ['-nostdin', '-hide_banner', '-i', file, '-af',
                                                  'volumedetect', '-f', 'null', '-'],
                                       { encoding: 'utf8' });
  assert.equal(status, 0, stderr);
  return Number(/max_volume: (\S+) dB/.exec(stderr)[1]);
}

// Decoded pixels, one Buffer a frame.
function frames(file, pixelFormat, width, height) {
  const bytes = run('ffmpeg', ['-nostdin', '-loglevel', 'error', '-i', file, '-f', 'rawvideo',
                               '-pix_fmt', pixelFormat, '-']);
  const size = width * height * (pixelFormat === 'rgba' ? 4 : 1);
  return Array.from({ length: bytes.length / size }, (_, i) =>
    bytes.subarray(i * size, (i + 1) * size));
}

function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// How long a Standard MIDI File of one track plays, in seconds, to its last event.
function midiSeconds(bytes) {
  assert.equal(bytes.toString('latin1', 0, 4), 'MThd');
  const division = bytes.readUInt16BE(12);
  let at = 14 + 8; // past MThd and the MTrk header
  let tempo = 500000; // microseconds a quarter, until the file says otherwise
  let seconds = 0;
  const quantity = () => {
    let value = 0;
    let byte;
    do {
      byte = bytes[at++];
      value = (value << 7) | (byte & 0x7f);
    } while (byte & 0x80);
    return value;
  };
  let status = 0;
  while (at < bytes.length) {
    seconds += (quantity() * tempo) / division / 1e6;
    if (bytes[at] & 0x80) status = bytes[at++];
    if (status === 0xff) {
      const type = bytes[at++];
      const length = quantity();
      if (type === 0x51) tempo = bytes.readUIntBE(at, 3);
      at += length;
    } else if (status === 0xf0 || status === 0xf7) {
      at += quantity();
    } else {
      at += (status & 0xf0) === 0xc0 || (status & 0xf0) === 0xd0 ? 1 : 2;
    }
  }
  return seconds;
}

function pngSize(bytes) {
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The images of an .ico file: the size its directory gives and the PNG it holds.
function icoImages(bytes) {
  assert.deepEqual([bytes.readUInt16LE(0), bytes.readUInt16LE(2)], [0, 1]);
  return Array.from({ length: bytes.readUInt16LE(4) }, (_, i) => {
    const entry = 6 + 16 * i;
    const offset = bytes.readUInt32LE(entry + 12);
    return {
      width: bytes[entry] || 256,
      height: bytes[entry + 1] || 256,
      image: bytes.subarray(offset, offset + bytes.readUInt32LE(entry + 8)),
    };
  });
}

const browserName = (path) => path.replace(/\.(mid|avi)$/, '.webm');

let work;
let desktopPack;
before(() => {
  work = mkdtempSync(join(tmpdir(), 'kn-web-assets-'));
  run('bash', [mediaScript, join(work, 'desktop')]);
  run('bash', [mediaScript, '--web', join(work, 'web')]);
  desktopPack = join(work, 'desktop', 'Data base');
});
after(() => rmSync(work, { recursive: true, force: true }));

describe('the media pack', () => {
  test("holds the desktop's files, under the browser's names where the format changes", () => {
    assert.deepEqual(filesUnder(sitePack), filesUnder(desktopPack).map(browserName).sort());
  });

  test('is made again byte for byte', () => {
    const again = join(work, 'web', 'Data base');
    for (const file of filesUnder(sitePack)) {
      assert.ok(readFileSync(join(sitePack, file)).equals(readFileSync(join(again, file))),
                `${file} differs from one run to the next`);
    }
  });

  test("keeps the desktop's sound effects as they are: 16-bit PCM WAV", () => {
    const effects = filesUnder(desktopPack).filter((file) => file.endsWith('.wav'));
    assert.equal(effects.length, 5);
    for (const file of effects) {
      assert.ok(readFileSync(join(sitePack, file)).equals(readFileSync(join(desktopPack, file))),
                `${file} is not the desktop's`);
      const [stream] = probe(join(sitePack, file)).streams;
      assert.equal(stream.codec_name, 'pcm_s16le', file);
    }
  });

  test('plays the end music in Opus in WebM, audible, as long as the tune and its last ring', () => {
    const music = join(sitePack, 'Sound', 'Final.webm');
    const { streams, format } = probe(music);
    assert.deepEqual(streams.map((s) => [s.codec_type, s.codec_name]), [['audio', 'opus']]);
    assert.match(format.format_name, /webm/);
    const tune = midiSeconds(readFileSync(join(desktopPack, 'Sound', 'Final.mid')));
    const duration = Number(format.duration);
    // The last note rings for a moment, and then the music ends.
    assert.ok(duration >= tune && duration <= tune + 1, `${duration} s for a tune of ${tune} s`);
    // A synthesizer without its soundfont's instrument plays nothing at all.
    assert.ok(maxVolume(music) > -40, 'the music is silent');
  });

  for (const clip of ['GameOver', 'YouWin']) {
    test(`has ${clip} in VP9 WebM, without sound, as large and as long as the desktop's`, () => {
      const web = probe(join(sitePack, 'Video', `${clip}.webm`));
      const [desktop] = probe(join(desktopPack, 'Video', `${clip}.avi`)).streams;
      assert.deepEqual(web.streams.map((s) => [s.codec_type, s.codec_name]), [['video', 'vp9']]);
      assert.match(web.format.format_name, /webm/);
      const [stream] = web.streams;
      assert.deepEqual([stream.width, stream.height, stream.nb_read_frames],
                       [desktop.width, desktop.height, desktop.nb_read_frames]);
      assert.ok(Math.abs(Number(web.format.duration) - Number(desktop.duration)) < 1 / 15,
                `${web.format.duration} s, the desktop's ${desktop.duration} s`);
    });

    // The motions complete whole cycles in a loop (the media script) and change smoothly, so the
    // step round from the last frame to the first is like the steps on either side of it; a
    // frame too many or too few, or one held, would show at every turn.
    test(`loops ${clip} seamlessly: from its last frame to its first is an ordinary step`, () => {
      const [{ width, height }] = probe(join(sitePack, 'Video', `${clip}.webm`)).streams;
      const pictures = frames(join(sitePack, 'Video', `${clip}.webm`), 'gray', width, height);
      const steps = pictures.slice(1).map((picture, i) => meanDifference(pictures[i], picture));
      const mean = steps.reduce((sum, step) => sum + step) / steps.length;
      assert.ok(Math.min(...steps) > mean / 4,
                `a frame is held: a step of ${Math.min(...steps)}, ${mean} on average`);
      const round = meanDifference(pictures.at(-1), pictures[0]);
      const [last, first] = [steps.at(-1), steps[0]];
      assert.ok(round >= Math.min(last, first) / 2 && round <= 1.5 * Math.max(last, first),
                `going round changes ${round} a pixel, the last step ${last}, the first ${first}`);
    });
  }
});

// What Chromium makes of a media file: how long it plays and how large its picture is, or the
// error that stops it (4: a format it does not play).
async function openInChromium(page, file, element) {
  return page.evaluate((url, tag) => new Promise((resolve) => {
    const media = document.createElement(tag);
    media.oncanplaythrough = () =>
      resolve({ duration: media.duration, width: media.videoWidth, height: media.videoHeight });
    media.onerror = () => resolve({ error: media.error.code });
    media.preload = 'auto';
    media.src = url;
  }), pathToFileURL(file).href, element);
}

describe('the media pack in Chromium', () => {
  let browser;
  before(async () => {
    browser = await launchChromium();
  });
  after(() => browser?.close());

  test('plays every file, as long as the file says, the clips at their size', async () => {
    const page = await browser.newPage();
    // A page of the site's own folder may open its files.
    await page.goto(pathToFileURL(join(site, '/')).href);
    for (const file of filesUnder(sitePack)) {
      const path = join(sitePack, file);
      const [stream] = probe(path).streams;
      const seen = await openInChromium(page, path, stream.codec_type);
      assert.equal(seen.error, undefined, `${file}: error ${seen.error}`);
      assert.ok(Math.abs(seen.duration - Number(probe(path).format.duration)) < 0.01,
                `${file} plays ${seen.duration} s`);
      if (stream.codec_type === 'video') {
        assert.deepEqual([seen.width, seen.height], [stream.width, stream.height], file);
      }
    }
  });
});

describe('the installable app', () => {
  const manifest = () => JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));

  test("names the game in Russian and starts it standalone, in the window's colours", () => {
    const m = manifest();
    assert.equal(m.name, 'Крестики-нолики');
    // Home screens show about 12 letters under an icon.
    assert.ok(m.short_name?.length > 0 && m.short_name.length <= 12, `short_name ${m.short_name}`);
    assert.equal(m.lang, 'ru');
    assert.equal(m.start_url, '.');
    assert.equal(m.display, 'standalone');
    assert.equal(m.theme_color, '#f0f0f0');
    assert.equal(m.background_color, '#f0f0f0');
  });

  test('has each icon it names, at the size it says, at 192 and 512 and a maskable 512', () => {
    const { icons } = manifest();
    for (const icon of icons) {
      assert.equal(icon.type, 'image/png', icon.src);
      const { width, height } = pngSize(readFileSync(join(site, icon.src)));
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
    const declared = icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
    assert.deepEqual(declared, ['192x192 any', '512x512 any', '512x512 maskable']);
  });

  test("keeps the maskable icon's drawing inside the circle a browser's mask always leaves", () => {
    const { icons, background_color: background } = manifest();
    const file = join(site, icons.find((icon) => icon.purpose === 'maskable').src);
    const { width } = pngSize(readFileSync(file));
    const [pixels] = frames(file, 'rgba', width, width);
    const face = [1, 3, 5].map((i) => parseInt(background.slice(i, i + 2), 16)).concat(255);
    let outside = 0;
    let drawn = 0;
    for (let y = 0; y < width; y++) {
      for (let x = 0; x < width; x++) {
        const rgba = [...pixels.subarray(4 * (y * width + x), 4 * (y * width + x) + 4)];
        const plain = rgba.every((value, i) => value === face[i]);
        if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - width / 2) > 0.4 * width) {
          outside += plain ? 0 : 1;
        } else {
          drawn += plain ? 0 : 1;
        }
      }
    }
    assert.equal(outside, 0, 'pixels of the drawing outside the safe circle');
    assert.ok(drawn > 0.25 * width * width, `only ${drawn} pixels drawn inside it`);
  });

  test('has a favicon at the sizes of a tab, a bookmark and a shortcut', () => {
    const images = icoImages(readFileSync(join(site, 'favicon.ico')));
    assert.deepEqual(images.map(({ width, height }) => `${width}x${height}`),
                     ['16x16', '32x32', '48x48']);
    for (const { width, height, image } of images) {
      assert.deepEqual(pngSize(image), { width, height });
    }
  });
});
