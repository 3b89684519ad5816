// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>

#include "stats/stat_rows.h"
#include "support/test_window.h"

namespace kn::game {
namespace {

using stats::kTotalRows;
using stats::LevelRows;
using stats::RowsOfLevel;

// Row(row).field is a pointer to member, so a row number picks the counter to read. Rows from
// RowsOfLevel and kTotalRows can thus be checked by the same code.
std::int32_t Count(test::TestWindow& w, int row) {
  return w.form.statistics.Counters().*stats::Row(row).field;
}

// The ASSERT macros leave only this function, so the caller has to ask HasFatalFailure before it
// goes on.
void ExpectCountsAddUp(test::TestWindow& w, const std::string& when) {
  // In sums the fields accumulate counts; in rows the same fields hold row numbers to pass to
  // Count.
  LevelRows sums{};
  for (int level = 1; level <= 4; ++level) {
    const LevelRows rows = RowsOfLevel(level);
    const std::int32_t games = Count(w, rows.games);
    ASSERT_EQ(games, Count(w, rows.wins) + Count(w, rows.losses) + Count(w, rows.draws)) << when;
    // With no games there is no share to add up to 100. With games the rounded shares must still
    // do so: one win, one loss and one draw as 33 + 33 + 33 would fail.
    if (games > 0) {
      ASSERT_EQ(100, Count(w, rows.win_share) + Count(w, rows.loss_share) +
                         Count(w, rows.draw_share))
          << when;
    }
    sums.games += games;
    sums.wins += Count(w, rows.wins);
    sums.losses += Count(w, rows.losses);
    sums.draws += Count(w, rows.draws);
  }
  ASSERT_EQ(Count(w, kTotalRows.games), sums.games) << when;
  ASSERT_EQ(Count(w, kTotalRows.wins), sums.wins) << when;
  ASSERT_EQ(Count(w, kTotalRows.losses), sums.losses) << when;
  ASSERT_EQ(Count(w, kTotalRows.draws), sums.draws) << when;
  if (sums.games > 0) {
    ASSERT_EQ(100, Count(w, kTotalRows.win_share) + Count(w, kTotalRows.loss_share) +
                       Count(w, kTotalRows.draw_share))
        << when;
  }
}

bool TurnPending(test::TestWindow& w) {
  for (int level = 1; level <= 4; ++level)
    if (w.form.game.Slojnost(level).Enabled()) return true;
  return false;
}

// Once a game has started, the board is locked only while a computer turn is pending or
// the game is over.
void ExpectNotStuck(test::TestWindow& w, const std::string& when) {
  const bool in_game = !w.form.N4.Enabled();
  if (!in_game) return;
  if (w.form.game.GetBoard().Locked()) {
    ASSERT_TRUE(TurnPending(w)) << when;
    ASSERT_EQ(w.form.game.Inform.Caption(), "Ход Cpu") << when;
  } else {
    ASSERT_EQ(w.form.game.Inform.Caption(), "Ваш ход") << when;
  }
}

TEST(Soak, ManyGamesWithRandomClicksAndNewGamesKeepTheStatisticsSound) {
  test::TestWindow w;
  w.Create();
  // The fixed seed gives the same draws in each run, so the step number in a failure message leads
  // back to the same action.
  std::mt19937 rng(7);
  ui::MenuItem* levels[] = {&w.form.N11, &w.form.N21, &w.form.N31, &w.form.N41};
  int games_started = 0;
  for (int step = 0; step < 6000; ++step) {
    // Of 100 values, 0-3 and 4-5 start a game, 6-7 change the level, 8-59 click a cell and 60-99
    // let up to 1199 ms pass. While N4 is disabled, 6 and 7 fall through to the cell click.
    const int action = static_cast<int>(rng() % 100);
    std::string when = "step " + std::to_string(step);
    if (action < 4) {
      w.Choose(w.form.N2);
      ++games_started;
    } else if (action < 6) {
      w.ClickAt(140, 40);  // the message panel starts a game too
      ++games_started;
    } else if (action < 8 && w.form.N4.Enabled()) {
      w.Choose(*levels[rng() % 4]);
    } else if (action < 60) {
      w.ClickCell(1 + static_cast<int>(rng() % 9));
    } else {
      w.Advance(rng() % 1200);
    }
    ExpectCountsAddUp(w, when);
    ExpectNotStuck(w, when);
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(w.PlayOut());
  EXPECT_GT(games_started, 100);
  EXPECT_GT(w.form.statistics.Counters().TotalGames, 50);  // many played to their end
  // Without games at each level, the per-level checks above would have passed on zeros alone.
  for (int level = 1; level <= 4; ++level) EXPECT_GT(Count(w, RowsOfLevel(level).games), 0);
  EXPECT_TRUE(w.errors.messages.empty());
}

}  // namespace
}  // namespace kn::game
