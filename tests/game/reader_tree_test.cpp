// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window as a screen reader meets it, whatever skin shows it (ui/accessible_tree.h):
// each node's role, name and state, what lies under it, and its default action, which goes
// through the model's lock as a click does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_window.h"
#include "ui/accessible_tree.h"
#include "ui/keyboard.h"

namespace kn::game {
namespace {

using ui::AccessibleRole;
using ui::AccessibleStateOf;

std::vector<std::string> NamesUnder(const ui::Control& node) {
  std::vector<std::string> names;
  for (const ui::Control* child : ui::AccessibleChildren(node))
    names.push_back(child->AccessibleName());
  return names;
}

struct Reader : ::testing::Test {
  Reader() { w.Create(); }
  ui::Control& Component(const char* name) {
    return dynamic_cast<ui::Control&>(*w.form.Form1.FindComponent(name));
  }
  test::TestWindow w;
  ui::Form& form = w.form.Form1;
  ui::Control& inform = w.form.game.Inform;
  ui::Control& cell5 = w.form.game.GetBoard().Cell(5);
};

TEST_F(Reader, TheNarrowWindowHoldsTheMessageTheBoardAndTheStatusBarsOnly) {
  EXPECT_EQ(ui::AccessibleRoleOf(form), AccessibleRole::kWindow);
  std::vector<std::string> shown{"Новая игра"};
  for (int cell = 1; cell <= 9; ++cell)
    shown.push_back("Клетка " + std::to_string(cell) + ": пусто");
  shown.push_back("Разработчик: Дулмеро, [v. 1.2], 0:00:00");  // the upper bar comes first
  shown.push_back("Программа загружена, Уровень 1");
  EXPECT_EQ(NamesUnder(form), shown);  // no bevel, no clip: they say nothing
  EXPECT_EQ(ui::AccessibleRoleOf(w.form.game.GetBoard().Bevel1()), AccessibleRole::kNone);
  EXPECT_EQ(ui::AccessibleRoleOf(w.form.StatusBar1), AccessibleRole::kStatusBar);
  // The statistics lie beyond the narrow window's edge: a reader finds them hidden.
  const ui::Control& total = w.form.statsView.LabelNamed("Label32");
  EXPECT_EQ(ui::AccessibleRoleOf(total), AccessibleRole::kText);
  EXPECT_TRUE(AccessibleStateOf(total, nullptr).invisible);
  w.Choose(w.form.N9);
  EXPECT_FALSE(AccessibleStateOf(total, nullptr).invisible);
  EXPECT_TRUE(AccessibleStateOf(total, nullptr).read_only);
}

// A cell is a button, unavailable while the model would ignore a press, and the keyboard's
// focus is the reader's.
TEST_F(Reader, ACellIsAButtonAvailableExactlyWhileItIsThePlayersMove) {
  EXPECT_EQ(ui::AccessibleRoleOf(cell5), AccessibleRole::kButton);
  EXPECT_EQ(ui::DefaultActionOf(cell5), ui::AccessibleAction::kPress);
  const ui::AccessibleState start = AccessibleStateOf(cell5, nullptr);
  EXPECT_TRUE(start.unavailable);
  EXPECT_TRUE(start.focusable);
  EXPECT_FALSE(start.focused);
  EXPECT_TRUE(AccessibleStateOf(cell5, &cell5).focused);
  EXPECT_FALSE(AccessibleStateOf(inform, nullptr).unavailable);

  ui::DoDefaultAction(cell5, w.app);  // no game yet: the board is locked
  EXPECT_EQ(w.Board(), ".........");
  w.random.Script({2});
  ui::DoDefaultAction(inform, w.app);  // a new game, the player's move
  EXPECT_FALSE(AccessibleStateOf(cell5, nullptr).unavailable);
  ui::DoDefaultAction(cell5, w.app);
  EXPECT_EQ(w.Board(), "....0....");
  EXPECT_EQ(cell5.AccessibleName(), "Клетка 5: нолик");
  EXPECT_TRUE(AccessibleStateOf(cell5, nullptr).unavailable);  // the computer's turn
}

// A notebook holds its pages as tabs, the shown one selected; only the shown page holds its
// values, and a tab's default action turns to its page.
TEST_F(Reader, ANotebooksTabsAreItsPagesAndOnlyTheShownPageHoldsItsValues) {
  w.Choose(w.form.N9);
  ui::Control& records = Component("TabbedNotebook1");
  EXPECT_EQ(ui::AccessibleRoleOf(records), AccessibleRole::kTabList);
  EXPECT_FALSE(AccessibleStateOf(records, nullptr).focusable);  // its tabs are
  EXPECT_EQ(NamesUnder(records),
            (std::vector<std::string>{"Рекорды, Уровень 1", "Рекорды, Уровень 2",
                                      "Рекорды, Уровень 3", "Рекорды, Уровень 4"}));
  const std::vector<ui::Control*> tabs = ui::AccessibleChildren(records);
  ASSERT_EQ(tabs.size(), 4u);
  EXPECT_EQ(ui::AccessibleRoleOf(*tabs[2]), AccessibleRole::kTab);
  EXPECT_EQ(ui::DefaultActionOf(*tabs[2]), ui::AccessibleAction::kSwitch);
  EXPECT_TRUE(AccessibleStateOf(*tabs[0], nullptr).selected);
  EXPECT_FALSE(AccessibleStateOf(*tabs[2], nullptr).selected);
  EXPECT_TRUE(AccessibleStateOf(*tabs[2], nullptr).selectable);
  EXPECT_EQ(NamesUnder(*tabs[0]), std::vector<std::string>{"Рекорд: 0"});
  EXPECT_EQ(NamesUnder(*tabs[2]), std::vector<std::string>{});

  ui::DoDefaultAction(*tabs[2], w.app);
  EXPECT_EQ(static_cast<ui::TabbedNotebook&>(records).PageIndex(), 2);
  EXPECT_TRUE(AccessibleStateOf(*tabs[2], nullptr).selected);
  EXPECT_FALSE(AccessibleStateOf(*tabs[0], nullptr).selected);
  EXPECT_EQ(NamesUnder(*tabs[2]), std::vector<std::string>{"Рекорд: 0"});
  // The keyboard on the notebook's tabs is a reader on the tab shown.
  ui::Keyboard keyboard(form, w.app);
  keyboard.Pressed(&records);
  EXPECT_TRUE(AccessibleStateOf(*tabs[2], keyboard.ReaderFocus()).focused);
}

}  // namespace
}  // namespace kn::game
