// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window in real widgets: made by the menu command and not before, charts that
// tell the values under the pointer, a size the model lays out, and Escape to close it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "history/history_file.h"
#include "qt_game.h"
#include "ui/qt/chart_widgets.h"
#include "ui/qt/qt_form_window.h"
#include "ui/qt/qt_platform.h"

namespace kn::ui::qt {
namespace {

using history::HistoryWindow;

// The texts a chart shows anywhere under the pointer.
template <typename Chart>
QStringList TipsOf(const Chart& chart) {
  QStringList tips;
  for (int y = 0; y < chart.height(); y += 2)
    for (int x = 0; x < chart.width(); x += 2)
      if (const QString tip = chart.ValuesAt({x, y}); !tip.isEmpty() && !tips.contains(tip))
        tips << tip;
  return tips;
}

TEST(QtHistoryWindow, OpensFromTheMenuShowsTheValuesUnderThePointerAndClosesWithEscape) {
  QtGame t;
  test::WriteFile(history::kHistoryPath, std::string(history::kHeader) + "\r\n" +
                                             "2026-12-14,10:00:00,2,win,40,0:00:30\r\n"
                                             "2026-12-15,11:00:00,2,loss,3,0:00:20\r\n");
  HistoryWindow& model = t.w.form.historyWindow;
  OpenWhenShown opener(t.w.app, model.FormHistory, HistoryWindow::kMinWidth,
                       HistoryWindow::kMinHeight, t.window.get());
  EXPECT_EQ(opener.Window(), nullptr);
  t.window->ActionOf(t.w.form.N17)->trigger();
  QtFormWindow* window = opener.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->windowTitle(), "История игр");

  const auto* results = static_cast<ChartWidget*>(window->WidgetOf(model.ChartResults));
  EXPECT_EQ(TipsOf(*results), (QStringList{"14.12.2026\nПобеды: 1\nНичьи: 0\nПоражения: 0",
                                           "15.12.2026\nПобеды: 0\nНичьи: 0\nПоражения: 1"}));
  const auto* scores = static_cast<ChartWidget*>(window->WidgetOf(model.ChartScores));
  const QStringList score_tips = TipsOf(*scores);
  EXPECT_TRUE(score_tips.contains("Уровень 2, игра 1: очки 40"))
      << score_tips.join("|").toStdString();
  EXPECT_TRUE(score_tips.contains("Уровень 2, игра 2: очки 3"));
  EXPECT_TRUE(score_tips.contains("Уровень 2: лучший в истории 40"));
  const auto* shares = static_cast<ChartWidget*>(window->WidgetOf(model.ChartShares));
  const QStringList share_tips = TipsOf(*shares);
  EXPECT_TRUE(
      share_tips.contains("Уровень 2\nПоследние 10: 50%\nПоследние 100: 50%\nВся история: 50%"));
  EXPECT_TRUE(share_tips.contains(
      "Уровень 3\nПоследние 10: нет игр\nПоследние 100: нет игр\nВся история: нет игр"));
  // The table is the charts' equivalent for the keyboard and a reader; every chart has a name.
  const auto* table = static_cast<QTableView*>(window->WidgetOf(model.GridGames));
  EXPECT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(table->model()->index(0, 0).data().toString(), "15.12.2026");
  for (const Control* chart : std::initializer_list<const Control*>{
           &model.ChartResults, &model.ChartScores, &model.ChartShares, &model.GridGames})
    EXPECT_EQ(window->WidgetOf(*chart)->accessibleName().toStdString(), chart->Caption());

  // A new size: the model lays it out, the widgets follow.
  window->resize(1100, 760);
  QTest::qWait(50);
  EXPECT_EQ(model.FormHistory.Bounds().width, 1100);
  const Rect& b = model.ChartResults.Bounds();
  EXPECT_EQ(results->geometry(), QRect(b.left, b.top, b.width, b.height));
  EXPECT_GT(b.width, 600);
  const Rect& g = model.GridGames.Bounds();
  EXPECT_EQ(g.left + g.width, 1100 - 8);

  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(model.FormHistory.Visible());
  t.window->ActionOf(t.w.form.N17)->trigger();  // opened again: the same window
  EXPECT_EQ(opener.Window(), window);
  EXPECT_TRUE(window->isVisible());
}

// A question asked from the history window is a box of that window, with its caption, so that
// the window system gives the history window back the front when it is answered.
TEST(QtHistoryWindow, ItsQuestionIsABoxOfItsOwn) {
  QtGame t;
  HistoryWindow& model = t.w.form.historyWindow;
  OpenWhenShown opener(t.w.app, model.FormHistory, HistoryWindow::kMinWidth,
                       HistoryWindow::kMinHeight, t.window.get());
  t.window->ActionOf(t.w.form.N17)->trigger();
  QtFormWindow* window = opener.Window();
  ASSERT_NE(window, nullptr);
  QtErrorBox boxes;
  boxes.SetParent(t.window.get());
  boxes.SetWindows([&](const Form& form) -> QWidget* {
    if (&form == &model.FormHistory) return opener.Window();
    return t.window.get();
  });
  for (const char* answer : {"Нет", "Да"}) {
    QWidget* parent = nullptr;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      parent = box->parentWidget();
      title = box->windowTitle();
      for (QAbstractButton* button : box->buttons())
        if (button->text() == answer) button->click();
    });
    boxes.Confirm(OwnerOf(model.FormHistory), "Очистить историю игр?");
    EXPECT_EQ(parent, window) << answer;
    EXPECT_EQ(title, "История игр") << answer;
  }
}

}  // namespace
}  // namespace kn::ui::qt
