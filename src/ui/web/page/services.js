// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page does for the game beside its window before the game starts: the game folder.
export async function beforeStart(Module) {
  Module.FS.mkdirTree('/game');
}
