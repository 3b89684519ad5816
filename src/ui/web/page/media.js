// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's media players as audio elements playing the site's files. A file that cannot be
// played is skipped silently, as on the desktop; a browser plays nothing before the player's
// first press, and the game asks for nothing before it.
export class Media {
  constructor() {
    this.players = new Map();
  }

  open(name, url) {
    this.stop(name);
    const audio = new Audio();
    audio.preload = 'auto';
    audio.src = url;
    this.players.set(name, audio);
  }

  play(name) {
    const audio = this.players.get(name);
    if (!audio) return;
    audio.currentTime = 0;
    audio.play().catch(() => {});
  }

  stop(name) {
    const audio = this.players.get(name);
    if (!audio) return;
    audio.pause();
    audio.currentTime = 0;
  }
}
