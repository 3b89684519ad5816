// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_keys.h"

#include "game_process.h"
#include "window_input.h"

namespace kn::test {

// Works the menu by sent keys alone, each step starting from the state the last one left.
void Key(std::initializer_list<WORD> chord) {
  Send(chord);
  Sleep(100);
}

void Choose(HWND game, MenuPlace place) {
  BringToFront(game);
  Key({VK_F10});
  // F10 selects the first title, so kAbout {3, 1} takes three Rights, Enter, one Down, Enter.
  for (int i = 0; i < place.title; ++i) Key({VK_RIGHT});
  Key({VK_RETURN});
  for (int i = 0; i < place.item; ++i) Key({VK_DOWN});
  Key({VK_RETURN});
}

}  // namespace kn::test
