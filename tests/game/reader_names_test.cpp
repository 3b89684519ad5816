// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/stat_rows.h"
#include "support/test_window.h"

namespace kn::game {
namespace {

using Heard = std::vector<std::string>;

// The names of the nine cells, "X0." style, as a reader hears them.
std::string NamedBoard(test::TestWindow& w) {
  std::string board;
  for (int cell = 1; cell <= 9; ++cell) {
    const std::string name = w.form.game.GetBoard().Cell(cell).AccessibleName();
    const std::string prefix = "Клетка " + std::to_string(cell) + ": ";
    EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
    const std::string content = name.substr(prefix.size());
    board += content == "крестик" ? 'X' : content == "нолик" ? '0' : content == "пусто" ? '.' : '?';
  }
  return board;
}

// What a screen reader hears follows the board and the message, not what the end-of-game
// display shows for the moment: a blinking mark and a "Ничья" cell keep their marks.
TEST(ReaderNames, CellsSayWhatTheyHoldThroughEveryPhaseOfTheDisplay) {
  struct Case {
    const char* outcome;
    const char* before;
    int click;
    int computer_cell;  // 0 for none
    const char* after;
  };
  const Case cases[] = {
      {"a win", ".0..0.X..", 8, 0, ".0..0.X0."},
      {"a loss", "...0X.X..", 1, 3, "0.X0X.X.."},
      {"a draw", "X0XX000X.", 9, 0, "X0XX000X0"},
  };
  for (const Case& c : cases) {
    test::TestWindow w;
    w.Create();
    EXPECT_EQ(w.form.game.Inform.AccessibleName(), "Новая игра");
    w.random.Script({2});
    w.Choose(w.form.N2);
    w.SetBoard(c.before);
    EXPECT_EQ(NamedBoard(w), c.before) << c.outcome;
    w.ClickCell(c.click);
    if (c.computer_cell != 0) w.random.Script({c.computer_cell - 1});
    w.Advance(250);
    ASSERT_TRUE(w.form.N4.Enabled()) << c.outcome << ": the game is over";
    for (int phase = 0; phase < 4; ++phase) {
      EXPECT_EQ(NamedBoard(w), c.after) << c.outcome << ", phase " << phase;
      EXPECT_EQ(w.form.game.Inform.AccessibleName(), w.form.game.Inform.Caption());
      w.Advance(500);
    }
    // The next game empties the cells for readers too, whichever blink phase it met.
    w.random.Script({2});
    w.Choose(w.form.N2);
    EXPECT_EQ(NamedBoard(w), ".........") << c.outcome;
  }
}

// A reader is told each new message and each move of the computer, in order, once; the
// display and the clock tell nothing.
TEST(ReaderNews, EachMessageAndEachComputerMoveIsToldOnce) {
  struct Case {
    const char* game;
    int opener;  // the draw: 0 the computer, 2 the player
    const char* board;
    std::vector<int> clicks;  // the player's moves, each answered by the next computer move
    std::vector<int> computer_cells;
    Heard heard;
  };
  const Case cases[] = {
      {"the computer opens and answers",
       0,
       ".........",
       {5},
       {1, 9},
       {"Ход Cpu", "Крестик: клетка 1", "Ваш ход", "Ход Cpu", "Крестик: клетка 9", "Ваш ход"}},
      {"the player wins", 2, ".0..0.X..", {8}, {}, {"Ваш ход", "Ход Cpu", "Вы выиграли!"}},
      {"the computer wins",
       2,
       "...0X.X..",
       {1},
       {3},
       {"Ваш ход", "Ход Cpu", "Крестик: клетка 3", "Вы проиграли!"}},
      {"a draw", 2, "X0XX000X.", {9}, {}, {"Ваш ход", "Ход Cpu", "Боевая ничья!"}},
  };
  for (const Case& c : cases) {
    test::TestWindow w;
    w.Create();
    w.random.Script({c.opener});
    w.Choose(w.form.N2);
    w.SetBoard(c.board);
    std::size_t answered = 0;
    if (c.opener != 2) {
      w.random.Script({c.computer_cells.at(answered++) - 1});
      w.Advance(250);
    }
    for (int click : c.clicks) {
      w.ClickCell(click);
      if (answered < c.computer_cells.size())
        w.random.Script({c.computer_cells.at(answered++) - 1});
      w.Advance(250);
    }
    EXPECT_EQ(w.news.heard, c.heard) << c.game;
    w.Advance(5000);  // the display blinks and the clock runs on
    EXPECT_EQ(w.news.heard, c.heard) << c.game << ", after the display";
  }
}

TEST(ReaderNews, ANewGameIsToldAlsoWhenItsMessageIsAlreadyShown) {
  test::TestWindow w;
  w.Create();
  for (int game = 0; game < 2; ++game) {
    w.random.Script({2});
    w.Choose(w.form.N2);
  }
  EXPECT_EQ(w.news.heard, (Heard{"Ваш ход", "Ваш ход"}));
}

// The statistics as a reader meets them, after one game won at level 1: each value with its
// caption and a stop of Tab, each tab named by its notebook, the values of a page told when its
// tab is chosen, and news when the statistics come into view or go.
TEST(StatisticsReader, ValuesWithCaptionsTabsWithTheirNotebookAndNewsOfTheArea) {
  test::TestWindow w;
  w.Create();
  w.WinAGame();
  const struct {
    int row;
    std::string name;
  } values[] = {{stats::kTotalRows.games, "Всего сыграно игр: 1"},
                {stats::kTotalRows.wins, "Всего побед: 1"},
                {stats::kTotalRows.win_share, "Доля побед: 100 %"},
                {stats::RowsOfLevel(2).record, "Рекорд: 0"}};
  for (const auto& value : values) {
    const ui::Label& label = w.form.statsView.ValueLabel(value.row);
    EXPECT_EQ(label.AccessibleName(), value.name) << value.row;
    EXPECT_TRUE(label.TabStop()) << value.row;
  }

  test::RecordingNews area, levels;
  w.form.Form1.AttachView(&area);
  auto& notebook =
      dynamic_cast<ui::TabbedNotebook&>(*w.form.Form1.FindComponent("TabbedNotebook2"));
  notebook.AttachView(&levels);
  EXPECT_EQ(notebook.Children().at(2)->AccessibleName(), "Статистика по уровням, Уровень 3");
  notebook.SetPageIndex(1);
  notebook.SetPageIndex(0);
  EXPECT_EQ(levels.heard, (Heard{"Всего сыграно в уровне 2: 0, Побед: 0, Поражений: 0, Ничьих: 0, "
                                 "Доля побед: 0 %, Доля поражений: 0 %, Доля ничьих: 0 %",
                                 "Всего сыграно в уровне 1: 1, Побед: 1, Поражений: 0, Ничьих: 0, "
                                 "Доля побед: 100 %, Доля поражений: 0 %, Доля ничьих: 0 %"}));
  w.Choose(w.form.N9);
  w.Choose(w.form.N9);
  EXPECT_EQ(area.heard, (Heard{"Статистика показана: Всего сыграно игр: 1, Всего побед: 1, "
                               "Всего поражений: 0, Всего ничьих: 0",
                               "Статистика скрыта"}));
  w.form.Form1.AttachView(nullptr);
  notebook.AttachView(nullptr);
}

}  // namespace
}  // namespace kn::game
