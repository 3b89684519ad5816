// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <initializer_list>

namespace kn::test {

// The game's menu places: a title from the left, an item from the top, separators not counted.
struct MenuPlace {
  int title;
  int item;
};
inline constexpr MenuPlace kNewGame{0, 0};
inline constexpr MenuPlace kExit{0, 4};
inline constexpr MenuPlace kShowStatistics{1, 1};
inline constexpr MenuPlace kHistory{1, 4};
inline constexpr MenuPlace kAbout{3, 1};
inline MenuPlace Level(int level) {
  return {2, level - 1};
}

// A chord of keys to the window in front, then a pause: the game takes one key before the
// next, as from a hand.
void Key(std::initializer_list<WORD> chord);

// F10, the title, the item, Enter: as a player chooses from the keyboard in the game's window.
void Choose(HWND game, MenuPlace place);

}  // namespace kn::test
