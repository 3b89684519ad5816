// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window played from the keyboard and the pointer as the model takes them, whatever
// skin shows it: every key and press goes through the model's lock, and the focus visits what
// the window shows, in the model's order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_window.h"
#include "ui/keyboard.h"
#include "ui/pointer.h"

namespace kn::game {
namespace {

using ui::Key;
using ui::KeyPress;

constexpr KeyPress kTab{Key::kTab}, kSpace{Key::kSpace}, kEnter{Key::kEnter}, kUp{Key::kUp},
    kDown{Key::kDown}, kLeft{Key::kLeft}, kRight{Key::kRight};

// The game's window with its keyboard and its pointer.
struct KeyedGame {
  KeyedGame() { w.Create(); }
  void Keys(std::initializer_list<KeyPress> keys) {
    for (const KeyPress& key : keys) keyboard.KeyDown(key);
  }
  void NewGame(int draw) {
    w.random.Script({draw});
    w.Choose(w.form.N2);
  }
  std::vector<std::string> TabRound() const {
    std::vector<std::string> names;
    for (const ui::Control* stop : ui::Keyboard::TabOrder(w.form.Form1))
      names.push_back(stop->AccessibleName());
    return names;
  }
  test::TestWindow w;
  ui::Keyboard keyboard{w.form.Form1, w.app};
  ui::Pointer pointer{w.form.Form1, w.app, keyboard,
                      [](const ui::TabbedNotebook&) { return ui::TabRows{}; }};
};

// One way of playing a cell: what the player does, and the cell it aims at.
struct Input {
  const char* name;
  int cell;
  std::function<void(KeyedGame&)> play;
};

const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs{
      {"Tab from the message panel to cell 2, Space", 2,
       [](KeyedGame& t) {
         t.keyboard.Pressed(&t.w.form.game.Inform);
         t.Keys({kTab, kTab, kSpace});
       }},
      {"digit 3", 3, [](KeyedGame& t) { t.Keys({ui::Digit(3)}); }},
      {"digit 7", 7, [](KeyedGame& t) { t.Keys({ui::Digit(7)}); }},
      {"keypad 7 (top left)", 1,
       [](KeyedGame& t) {
         t.Keys({{Key::kKeypadDigit, 7}});
       }},
      {"keypad 3 (bottom right)", 9,
       [](KeyedGame& t) {
         t.Keys({{Key::kKeypadDigit, 3}});
       }},
      {"arrows from cell 1 right and down, Enter", 5,
       [](KeyedGame& t) {
         t.keyboard.Pressed(&t.w.form.game.GetBoard().Cell(1));
         t.Keys({kRight, kDown, kEnter});
       }},
      {"arrows stop at the edge: up and left from cell 2, Enter", 1,
       [](KeyedGame& t) {
         t.keyboard.Pressed(&t.w.form.game.GetBoard().Cell(2));
         t.Keys({kUp, kLeft, kLeft, kEnter});
       }},
      {"the pointer pressed and let go on cell 6", 6,
       [](KeyedGame& t) {
         const ui::Rect& b = t.w.form.game.GetBoard().Cell(6).Bounds();
         const ui::Point centre{b.left + b.width / 2, b.top + b.height / 2};
         t.pointer.Press(centre);
         t.pointer.Release(centre);
       }},
  };
  return inputs;
}

TEST(Keys, NoInputPlaysALockedBoard) {
  const struct {
    const char* name;
    std::function<void(KeyedGame&)> reach;
  } states[] = {
      {"before any game", [](KeyedGame&) {}},
      {"the computer opens, its turn pending", [](KeyedGame& t) { t.NewGame(0); }},
      {"the player has moved, the answer pending",
       [](KeyedGame& t) {
         t.NewGame(2);
         t.w.ClickCell(4);
       }},
      {"after a game the player won",
       [](KeyedGame& t) {
         t.NewGame(2);
         t.w.SetBoard("XX.00..X.");
         t.w.ClickCell(6);
         t.w.Advance(250);
         ASSERT_EQ(t.w.form.game.Inform.Caption(), "Вы выиграли!");
       }},
  };
  for (const auto& state : states) {
    for (const Input& input : Inputs()) {
      KeyedGame t;
      state.reach(t);
      ASSERT_TRUE(t.w.form.game.GetBoard().Locked()) << state.name;
      const std::string before = t.w.GameState();
      const bool aimed_at_empty = t.w.Cell(input.cell).empty();
      input.play(t);
      EXPECT_EQ(t.w.GameState(), before) << state.name << ": " << input.name;
      // Nor is the input kept for the moment the board opens again.
      t.w.Advance(1000);
      if (aimed_at_empty) {
        EXPECT_NE(t.w.Cell(input.cell), "0") << state.name << ": " << input.name;
      }
      EXPECT_EQ(t.w.errors.messages, std::vector<std::string>{}) << input.name;
    }
  }
}

TEST(Keys, EachInputPlaysExactlyOneNoughtOnAnOpenBoard) {
  for (const Input& input : Inputs()) {
    KeyedGame t;
    t.NewGame(2);
    ASSERT_FALSE(t.w.form.game.GetBoard().Locked());
    input.play(t);
    std::string expected(9, '.');
    expected[input.cell - 1] = '0';
    EXPECT_EQ(t.w.Board(), expected) << input.name;
    EXPECT_EQ(t.w.form.game.Chislo(), 1) << input.name;
    EXPECT_TRUE(t.w.form.game.Slojnost(1).Enabled()) << input.name;
    // The same input again meets the board locked for the computer's turn.
    input.play(t);
    EXPECT_EQ(t.w.Board(), expected) << input.name << ", again";
  }
}

TEST(Keys, TheMessagePanelStartsANewGameOnAPlainSpaceOrEnterOnly) {
  const struct {
    KeyPress key;
    bool starts;
  } cases[] = {
      {kSpace, true},
      {kEnter, true},
      {{Key::kEnter, 0, ui::kCtrl}, false},
      {{Key::kSpace, 0, ui::kShift}, false},
      {{Key::kEnter, 0, ui::kAlt}, false},
      {{Key::kSpace, 0, ui::kCtrl}, false},
  };
  for (const auto& c : cases) {
    KeyedGame t;
    ASSERT_EQ(t.keyboard.Focus(), &t.w.form.game.Inform);  // the first stop
    t.w.random.Script({2});
    t.Keys({c.key});
    EXPECT_EQ(t.w.form.game.Inform.Caption(), c.starts ? "Ваш ход" : "") << c.key.modifiers;
    EXPECT_EQ(t.w.form.N4.Enabled(), !c.starts) << c.key.modifiers;
  }
}

TEST(Keys, TheMenusKeysChooseTheirCommandsWhereverTheFocusIs) {
  KeyedGame t;
  t.Keys({ui::Digit(5)});
  t.w.random.Script({2});
  EXPECT_EQ(t.keyboard.KeyDown(ui::Letter('N', ui::kCtrl)), ui::KeyOutcome::kTaken);
  EXPECT_EQ(t.w.form.game.Inform.Caption(), "Ваш ход");
  t.Keys({{Key::kFunction, 1}});
  ASSERT_EQ(t.w.errors.infos.size(), 1u);
  EXPECT_EQ(t.w.errors.infos[0].caption, "Справка");
  EXPECT_EQ(t.keyboard.KeyDown({Key::kFunction, 10}), ui::KeyOutcome::kOpenMenu);
  // The game's window is no dialog: Escape leaves it open.
  EXPECT_EQ(t.keyboard.KeyDown({Key::kEscape}), ui::KeyOutcome::kNotMine);
}

TEST(Keys, EscapeClosesTheHistoryWindow) {
  test::TestWindow w;
  w.Create();
  w.Choose(w.form.N17);
  ui::Form& history = w.form.historyWindow.FormHistory;
  ASSERT_TRUE(history.Visible());
  ui::Keyboard keyboard(history, w.app);
  EXPECT_EQ(keyboard.KeyDown({Key::kEscape}), ui::KeyOutcome::kTaken);
  EXPECT_FALSE(history.Visible());
}

// The narrow window: the message panel and the board. With the statistics shown each value of
// the totals joins, then each notebook's tabs and the values of its shown page, in the model's
// order; the values of the hidden pages never. Hidden again, they leave.
TEST(Keys, TabVisitsWhatTheWindowShowsInTheModelsOrder) {
  KeyedGame t;
  std::vector<std::string> narrow{"Новая игра"};
  for (int cell = 1; cell <= 9; ++cell)
    narrow.push_back("Клетка " + std::to_string(cell) + ": пусто");
  EXPECT_EQ(t.TabRound(), narrow);

  t.w.Choose(t.w.form.N9);
  std::vector<std::string> wide = narrow;
  for (const char* name : {"Дата первой игры: 00.00.0000",
                           "Дата последней игры: 00.00.0000",
                           "Мин. время игры: 00:00:00",
                           "Макс. время игры: 00:00:00",
                           "Средний балл: 0",
                           "Всего сыграно игр: 0",
                           "Всего побед: 0",
                           "Всего поражений: 0",
                           "Всего ничьих: 0",
                           "Доля побед: 0 %",
                           "Доля поражений: 0 %",
                           "Доля ничьих: 0 %",
                           "Рекорды",
                           "Рекорд: 0",
                           "Статистика по уровням",
                           "Всего сыграно в уровне 1: 0",
                           "Побед: 0",
                           "Поражений: 0",
                           "Ничьих: 0",
                           "Доля побед: 0 %",
                           "Доля поражений: 0 %",
                           "Доля ничьих: 0 %"})
    wide.push_back(name);
  EXPECT_EQ(t.TabRound(), wide);
  // Round the end Tab goes back to the start, and Shift+Tab from the start to the last value.
  for (std::size_t i = 1; i < wide.size(); ++i) t.Keys({kTab});
  EXPECT_EQ(t.keyboard.Focus()->AccessibleName(), wide.back());
  t.Keys({kTab});
  EXPECT_EQ(t.keyboard.Focus(), &t.w.form.game.Inform);
  t.Keys({{Key::kTab, 0, ui::kShift}});
  EXPECT_EQ(t.keyboard.Focus()->AccessibleName(), wide.back());

  t.w.Choose(t.w.form.N9);
  EXPECT_EQ(t.TabRound(), narrow);
  t.Keys({kTab});
  EXPECT_EQ(t.keyboard.Focus(), &t.w.form.game.Inform);  // from a value no longer shown
}

}  // namespace
}  // namespace kn::game
