// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays whole games in the real window on a real X server (run under xvfb-run): real
// clock, real timers, mouse clicks delivered where the window stacks its widgets.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "history/history_file.h"
#include "stats/stat_rows.h"
#include "stats/stats_commands.h"
#include "stats/store.h"
#include "support/test_window.h"
#include "ui/charts.h"
#include "ui/qt/form_canvas.h"
#include "ui/qt/qt_form_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_window.h"

namespace kn {
namespace {

std::uint64_t Seed() {
  return 2026;
}

struct RealWindow {
  RealWindow() : app({clock, random, errors, dialogs, media}), form(app) {
    form.FormCreate();
    window = std::make_unique<ui::qt::QtWindow>(app, form.Form1);
    driver = std::make_unique<ui::qt::QtLoopDriver>(app.Loop());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QString Message() { return Said(form.game.Inform); }
  QString CellText(int cell) {
    return QString::fromStdString(form.game.GetBoard().Cell(cell).Caption());
  }
  // What a reader hears of a control.
  QString Said(const ui::Control& control) {
    return window->Client()->ReaderNode(control)->text(QAccessible::Name);
  }
  // Where the window draws a control, as a reader is told.
  QPoint Centre(const ui::Control& control) {
    return window->Client()->mapFromGlobal(window->Client()->ReaderNode(control)->rect().center());
  }
  // A click where the cell lies: whatever is in front there takes it.
  void ClickCell(int cell) {
    QTest::mouseClick(window->Client(), Qt::LeftButton, {},
                      Centre(form.game.GetBoard().Cell(cell)));
  }
  bool GameOver() { return form.N4.Enabled(); }
  // Plays the game begun until it ends, each player's move on the first empty cell in
  // order, by play; the number of moves made.
  int PlayToTheEnd(const std::array<int, 9>& order, const std::function<void(int cell)>& play) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int player_moves = 0;
    while (!GameOver() && std::chrono::steady_clock::now() < deadline) {
      // "Ваш ход" stays up while the computer's answer is pending; the board is open only
      // while it is really the player's move.
      if (Message() == "Ваш ход" && !form.game.GetBoard().Locked()) {
        for (int cell : order) {
          if (!CellText(cell).isEmpty()) continue;
          play(cell);
          EXPECT_EQ(CellText(cell), "0");
          ++player_moves;
          break;
        }
      }
      QTest::qWait(50);
    }
    return player_moves;
  }

  test::TempDir dir;
  ui::SystemClock clock;
  ui::MersenneRandom random{Seed};
  test::RecordingErrorBox errors;
  test::ScriptedDialogs dialogs;
  test::RecordingMedia media;
  ui::Application app;
  app::TForm1 form;
  std::unique_ptr<ui::qt::QtWindow> window;
  std::unique_ptr<ui::qt::QtLoopDriver> driver;
};

TEST(EndToEnd, AWholeGameAtLevelOneIsPlayedByClicking) {
  RealWindow w;
  w.window->ActionOf(w.form.N2)->trigger();
  EXPECT_FALSE(w.GameOver());
  const int player_moves =
      w.PlayToTheEnd({1, 2, 3, 4, 5, 6, 7, 8, 9}, [&](int cell) { w.ClickCell(cell); });
  ASSERT_TRUE(w.GameOver());
  EXPECT_GT(player_moves, 0);
  const QStringList results{"Вы выиграли!", "Вы проиграли!", "Боевая ничья!"};
  EXPECT_TRUE(results.contains(w.Message())) << w.Message().toStdString();
  EXPECT_EQ(w.form.statistics.Counters().TotalGames, 1);
  EXPECT_TRUE(w.errors.messages.empty());

  // The statistics show the game just played in the wide window.
  w.window->ActionOf(w.form.N9)->trigger();
  QTest::qWait(100);
  EXPECT_EQ(w.window->Client()->size(), QSize(725, 376));
  QAccessibleInterface* lower_bar = w.window->Client()->ReaderNode(w.form.StatusBar2);
  EXPECT_LT(lower_bar->parent()->indexOfChild(lower_bar), 0) << "the lower bar still shows";
  EXPECT_EQ(w.Said(w.form.statsView.LabelNamed("Label32")), "Всего сыграно игр: 1");
  if (const char* shot = std::getenv("KN_SCREENSHOT")) w.window->grab().save(shot);
}

// Keys go where the window has its focus, as a keyboard's do.
void Press(ui::qt::QtWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
}

TEST(EndToEnd, AWholeGameIsPlayedWithTheKeyboardAloneAndCtrlQSavesIt) {
  RealWindow w;
  w.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
  Press(*w.window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(w.GameOver());
  // The last empty cell first, so that the keys reach every part of the board in a game.
  const int player_moves = w.PlayToTheEnd({9, 8, 7, 6, 5, 4, 3, 2, 1}, [&](int cell) {
    Press(*w.window, static_cast<Qt::Key>(Qt::Key_0 + cell));
  });
  ASSERT_TRUE(w.GameOver());
  EXPECT_GT(player_moves, 0);
  EXPECT_TRUE(w.errors.messages.empty());

  Press(*w.window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.window->isVisible());
  ui::ValueList saved{"Setup", {}};
  stats::Store store(saved);
  store.LoadFile(stats::kAutoSavePath);
  EXPECT_EQ(store.RowValue(stats::kTotalRows.games), "1");
}

TEST(EndToEnd, AClickOnTheMessagePanelStartsAGameAndALockedBoardIgnoresClicks) {
  RealWindow w;
  w.ClickCell(5);  // before any game the board is locked
  EXPECT_EQ(w.CellText(5), "");
  QTest::mouseClick(w.window->Client(), Qt::LeftButton, {}, w.Centre(w.form.game.Inform));
  EXPECT_FALSE(w.GameOver());
  EXPECT_EQ(w.form.StatusBar1.PanelText(1), "Уровень 1");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (w.Message() != "Ваш ход" && std::chrono::steady_clock::now() < deadline) QTest::qWait(20);
  EXPECT_EQ(w.Message(), "Ваш ход");
}

TEST(EndToEnd, ThreeGamesThenExitLeaveAHistoryThatAgreesWithTheStatistics) {
  RealWindow w;
  ui::qt::OpenWhenShown history(w.app, w.form.historyWindow.FormHistory,
                                history::HistoryWindow::kMinWidth,
                                history::HistoryWindow::kMinHeight, w.window.get());
  for (int game = 0; game < 3; ++game) {
    w.window->ActionOf(w.form.N2)->trigger();
    w.PlayToTheEnd({1, 2, 3, 4, 5, 6, 7, 8, 9}, [&](int cell) { w.ClickCell(cell); });
    ASSERT_TRUE(w.GameOver());
  }

  // The window comes from the menu with its charts drawn and the table filled.
  EXPECT_EQ(history.Window(), nullptr);  // nothing of it exists before
  w.window->ActionOf(w.form.N17)->trigger();
  ASSERT_NE(history.Window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history.Window()));
  const history::HistoryWindow& model = w.form.historyWindow;
  for (const ui::Control* chart : std::initializer_list<const ui::Control*>{
           &model.ChartResults, &model.ChartScores, &model.ChartShares}) {
    QWidget* widget = history.Window()->WidgetOf(*chart);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_GT(widget->height(), 80);
    EXPECT_FALSE(widget->accessibleName().isEmpty());
  }
  auto* table = static_cast<QTableView*>(history.Window()->WidgetOf(model.GridGames));
  EXPECT_EQ(table->model()->rowCount(), 3);
  EXPECT_EQ(model.ChartResults.Categories().size(), 1u);  // all three today
  // It follows a new size, and Escape closes it.
  history.Window()->resize(1000, 700);
  QTest::qWait(100);
  EXPECT_EQ(model.FormHistory.Bounds().width, 1000);
  EXPECT_GT(history.Window()->WidgetOf(model.ChartResults)->width(), 550);
  if (const char* shot = std::getenv("KN_HISTORY_SCREENSHOT")) history.Window()->grab().save(shot);
  QTest::keyClick(history.Window(), Qt::Key_Escape);
  EXPECT_FALSE(history.Window()->isVisible());
  EXPECT_FALSE(model.FormHistory.Visible());

  w.window->ActionOf(w.form.N3)->trigger();  // "Выход"
  EXPECT_FALSE(w.window->isVisible());
  const history::History kept = history::ReadHistory(history::kHistoryPath);
  EXPECT_EQ(kept.skipped, 0);
  ASSERT_EQ(kept.rows.size(), 3u);
  int counts[3] = {};  // loss, win, draw
  for (const history::GameRow& row : kept.rows) {
    EXPECT_EQ(row.level, 1);
    ++counts[static_cast<int>(row.result)];
  }
  ui::ValueList saved{"Setup", {}};
  stats::Store store(saved);
  store.LoadFile(stats::kAutoSavePath);
  EXPECT_EQ(store.RowValue(stats::kTotalRows.games), "3");
  EXPECT_EQ(store.RowValue(stats::kTotalRows.losses), std::to_string(counts[0]));
  EXPECT_EQ(store.RowValue(stats::kTotalRows.wins), std::to_string(counts[1]));
  EXPECT_EQ(store.RowValue(stats::kTotalRows.draws), std::to_string(counts[2]));
  EXPECT_TRUE(w.errors.messages.empty());
}

}  // namespace
}  // namespace kn

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
