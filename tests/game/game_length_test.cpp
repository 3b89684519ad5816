// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a game lasted is the time that passed, whatever the wall clock does meanwhile: the
// player sets it, or the system moves to another time zone. The date and the time of day the
// history gives the game stay the wall clock's.
#include <gtest/gtest.h>

#include <filesystem>

#include "history/history_file.h"
#include "stats/stat_rows.h"
#include "stats/stats_file.h"
#include "support/test_window.h"

namespace kn::game {
namespace {

using test::TestWindow;

struct WallClockJump {
  const char* what;
  ui::Date start_date;
  std::int64_t start_s;  // the wall clock's time of day at "Новая игра"
  std::int64_t jump_s;
  ui::Date end_date;  // what the history says of the game's end
  const char* end_time;
};

constexpr std::int64_t kHour = 3600;
const WallClockJump kJumps[] = {
    {"set back an hour", {2026, 12, 15}, 12 * kHour, -kHour, {2026, 12, 15}, "11:00:04"},
    {"ten hours east", {2026, 12, 15}, 12 * kHour, 10 * kHour, {2026, 12, 15}, "22:00:04"},
    {"set back over midnight", {2026, 12, 16}, 30, -kHour, {2026, 12, 15}, "23:00:34"},
    {"forward over midnight", {2026, 12, 15}, 23 * kHour, 2 * kHour, {2026, 12, 16}, "01:00:04"},
};

// The window on a game folder with fresh statistics.
void Create(TestWindow& w) {
  std::filesystem::create_directory("Save");
  test::WriteFile(stats::kAutoSavePath, stats::JoinLines(stats::FreshLines()));
  w.Create();
}

void NewGame(TestWindow& w) {
  w.random.Script({2});  // the player opens
  w.Choose(w.form.N2);
}

// The player's winning move at level 1, and the computer's tick that ends the game.
void Win(TestWindow& w) {
  w.SetBoard(".0..0.X..");
  w.ClickCell(8);
  w.Advance(250);
  ASSERT_TRUE(w.form.N4.Enabled()) << "the game has not ended";
}

// A game whose clock ticks from 1 s after "Новая игра" and shows 0:00:03 at its end; the
// wall clock jumps after its first second, between two ticks.
TEST(GameLength, IsTheTimeThatPassedWhateverTheWallClockDoes) {
  for (const WallClockJump& jump : kJumps) {
    SCOPED_TRACE(jump.what);
    TestWindow w;
    w.clock = ui::ManualClock(jump.start_date, jump.start_s * 1000);
    Create(w);
    NewGame(w);
    w.Advance(2000);
    w.clock.JumpLocal(jump.jump_s * 1000);
    w.Advance(2000);
    EXPECT_EQ(w.form.StatusBar1.PanelText(4), "0:00:03");  // the clock runs on, unmoved
    Win(w);

    EXPECT_EQ(w.form.StatusBar2.PanelText(2), "0:00:03");
    // "Мин. время игры" and "Макс. время игры", shown and stored.
    for (const char* label : {"Label17", "Label20"}) EXPECT_EQ(w.Label(label), "0:00:03") << label;
    for (int row : {stats::kRowMinTime, stats::kRowMaxTime})
      EXPECT_EQ(w.form.statistics.GetStore().RowValue(row), "0:00:03") << row;
    const history::History kept = history::ReadHistory(history::kHistoryPath);
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0].duration_s, 3);
    EXPECT_EQ(kept.rows[0].date, jump.end_date);
    EXPECT_EQ(history::TimeOfDayText(kept.rows[0].time_of_day_s), jump.end_time);
  }
}

// A game that lasted over a day (the game stopped in its terminal, say, and let go on the
// next day: the missed ticks come as one): the history keeps its length, which has no bound
// there; the statistics' times read back no more than 23:59:59, so their longest game is as
// long as they can hold, and the next game is recorded as ever.
TEST(GameLength, ADayLongGameIsTheLongestTheStatisticsCanHold) {
  TestWindow w;
  Create(w);
  for (const std::int64_t seconds : {25 * kHour + 3, std::int64_t{7}}) {
    NewGame(w);
    w.Advance(1000);  // the first tick starts the count
    w.clock.SetSteady(w.clock.SteadyMs() + seconds * 1000);
    w.app.Loop().RunDue();
    Win(w);
  }
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.form.StatusBar2.PanelText(2), "0:00:07");
  EXPECT_EQ(w.Label("Label20"), "23:59:59");
  EXPECT_EQ(w.Label("Label17"), "0:00:07");
  const history::History kept = history::ReadHistory(history::kHistoryPath);
  ASSERT_EQ(kept.rows.size(), 2u);
  EXPECT_EQ(kept.rows[0].duration_s, 25 * kHour + 3);
  EXPECT_EQ(kept.rows[1].duration_s, 7);
}

}  // namespace
}  // namespace kn::game
