// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace kn::test {

// The real game played as a player plays it: the menu from the keyboard, clicks on the board.

// The game's exe, taken before any test changes the working folder, and the classes of its
// windows: the game's own and the second one (the history).
inline const std::filesystem::path kGameExe = std::filesystem::absolute(KN_GAME_EXE);
inline constexpr wchar_t kGameWindow[] = L"KrestikiNolikiForm";
inline constexpr wchar_t kSecondWindow[] = L"KrestikiNolikiOwned";

// The menu's places: a title from the left, an item from the top, separators not counted.
struct MenuPlace {
  int title;
  int item;
};
inline constexpr MenuPlace kNewGame{0, 0};
inline constexpr MenuPlace kSaveAs{0, 3};
inline constexpr MenuPlace kExit{0, 4};
inline constexpr MenuPlace kShowStatistics{1, 1};
inline constexpr MenuPlace kHistory{1, 4};
inline constexpr MenuPlace kAbout{3, 1};
inline MenuPlace Level(int level) {
  return {2, level - 1};
}

// A key or chord, and a pause after it: the game takes one key before the next, as from a hand.
void Key(std::initializer_list<WORD> chord);
// F10, the title, the item, Enter: as a player chooses from the keyboard.
void Choose(HWND game, MenuPlace place);

// Clicks the cells in turn, the taken ones and those the computer's turn locks too, which the
// game ignores, until the game has ended and is a new row of the history file; false when it
// never ends.
bool PlayToTheEnd(HWND game, const std::filesystem::path& history);

// The lines of a file whose lines end in CR LF, and whether every line does, the last too.
std::vector<std::string> CrLfLines(const std::string& bytes);
bool AllCrLf(const std::string& bytes);

}  // namespace kn::test
