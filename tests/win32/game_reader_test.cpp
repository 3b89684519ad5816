// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real krestiki-noliki.exe as a screen reader in another process reads it through MSAA
// (AccessibleObjectFromWindow): the board, the message and the statistics of the wide window,
// with the names the game gives them on every desktop, and a reader's press. The menu bar is
// Windows' own menu, whose object Windows makes from the menu's strings; Wine 8 has none
// (OBJID_MENU is not implemented there), so form_window_test reads those strings instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_play.h"
#include "game_process.h"
#include "support/fakes.h"
#include "win32/accessible_reader.h"

namespace kn::test {
namespace {

namespace fs = std::filesystem;


// The names of an object's children that a reader can press: the cells and the message panel.
std::vector<std::string> Buttons(IAccessible* client) {
  std::vector<std::string> names;
  for (const Accessible& child : Children(client))
    if (child != nullptr && Role(child.get()) == ROLE_SYSTEM_PUSHBUTTON)
      names.push_back(Name(child.get()));
  return names;
}

// The names below an object, depth first, that start with a prefix.
void NamesStarting(IAccessible* object, const std::string& prefix,
                   std::vector<std::string>& names) {
  for (const Accessible& child : Children(object)) {
    if (child == nullptr) continue;
    if (const std::string name = Name(child.get()); name.starts_with(prefix)) names.push_back(name);
    NamesStarting(child.get(), prefix, names);
  }
}

// How many of the names end in a mark.
long Count(const std::vector<std::string>& names, const std::string& mark) {
  return std::count_if(names.begin(), names.end(),
                       [&](const std::string& name) { return name.ends_with(mark); });
}

// The cells of a board whose every cell is empty.
std::vector<std::string> EmptyCells() {
  std::vector<std::string> cells;
  for (int cell = 1; cell <= 9; ++cell)
    cells.push_back("Клетка " + std::to_string(cell) + ": пусто");
  return cells;
}

TEST(GameReaderTest, AReaderReadsTheBoardTheMessageAndTheStatisticsByTheirNamesAndPlays) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TempDir folder;
  fs::create_directory(folder.Path() / "Save");
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(L"KrestikiNolikiForm");
  ASSERT_NE(window, nullptr);

  // Each step acts on the game and then reads what it is about.
  struct Step {
    const char* what;
    std::function<void(IAccessible* client)> act;
    std::function<std::vector<std::string>(IAccessible* client)> read;
    std::vector<std::string> heard;
  };
  // The panel comes first, then the cells.
  std::vector<std::string> at_start = EmptyCells();
  at_start.insert(at_start.begin(), "Новая игра");
  long crosses_before = 0;
  const auto press = [](IAccessible* client, std::size_t place) {
    const std::vector<Accessible> children = Children(client);
    ASSERT_GT(children.size(), place);
    EXPECT_EQ(children[place]->accDoDefaultAction(ChildId(CHILDID_SELF)), S_OK);
  };
  const Step steps[] = {
      {"the board and the panel at the start", [](IAccessible*) {}, Buttons, at_start},
      {"the panel pressed by the reader (a new game, whoever starts it), then the first empty "
       "cell, and the computer's reply",
       [&](IAccessible* client) {
         press(client, 0);
         ASSERT_TRUE(WaitFor([&] { return Buttons(client).front() == "Ваш ход"; }));
         const std::vector<std::string> before = Buttons(client);
         crosses_before = Count(before, ": крестик");
         const auto empty = std::find_if(before.begin(), before.end(), [](const std::string& name) {
           return name.ends_with(": пусто");
         });
         ASSERT_NE(empty, before.end());
         const auto place = static_cast<std::size_t>(empty - before.begin());
         press(client, place);
         // Read at once: the name of the pressed cell is new, not the one before the press.
         EXPECT_EQ(Name(Children(client)[place].get()),
                   "Клетка " + std::to_string(place) + ": нолик");
         EXPECT_TRUE(WaitFor([&] { return Buttons(client).front() == "Ваш ход"; }));
       },
       [&](IAccessible* client) {
         const std::vector<std::string> buttons = Buttons(client);
         return std::vector<std::string>{
             buttons.front(),
             "новых крестиков: " + std::to_string(Count(buttons, ": крестик") - crosses_before),
             "ноликов: " + std::to_string(Count(buttons, ": нолик"))};
       },
       {"Ваш ход", "новых крестиков: 1", "ноликов: 1"}},
      {"the statistics shown in the wide window",
       [&](IAccessible* client) {
         Choose(window, {1, 1});  // "Показать статистику"
         EXPECT_TRUE(WaitFor([&] {
           std::vector<std::string> totals;
           NamesStarting(client, "Всего", totals);
           return !totals.empty();
         }));
       },
       [](IAccessible* client) {
         std::vector<std::string> totals;
         NamesStarting(client, "Всего", totals);
         return totals;
       },
       {"Всего сыграно игр:", "Всего сыграно игр: 0", "Всего побед:", "Всего побед: 0",
        "Всего поражений:", "Всего поражений: 0", "Всего ничьих:", "Всего ничьих: 0",
        // The shown page of the levels' notebook alone.
        "Всего сыграно в уровне 1:", "Всего сыграно в уровне 1: 0"}},
  };
  {  // the reader lets go of its objects before COM ends
    const Accessible client = ObjectOf(window, OBJID_CLIENT);
    ASSERT_NE(client, nullptr) << "the game gave a reader no object";
    for (const Step& step : steps) {
      step.act(client.get());
      EXPECT_EQ(step.read(client.get()), step.heard) << step.what;
    }
  }
  CoUninitialize();
}

}  // namespace
}  // namespace kn::test
