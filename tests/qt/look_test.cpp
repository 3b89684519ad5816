// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's look: the design's colours under any desktop palette, and a hover frame that
// follows the board's lock even while the pointer stands still.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPalette>
#include <cstdlib>

#include "qt_game.h"
#include "stats/stat_rows.h"
#include "stats/stats_view.h"
#include "ui/controls.h"
#include "ui/presentation.h"
#include "ui/qt/notebook_widget.h"
#include "ui/qt/qt_font_measures.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

// The window in play, the keyboard on cell 5, with the statistics shown.
QImage WindowInPlay(const char* shot_name) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  t.NewGame(2);
  t.board().WriteMark(1, "X", clBlue);
  t.Key(Qt::Key_5);
  t.w.form.game.Inform.SetCaption("Вы проиграли!");
  t.w.form.game.Inform.SetFontColor(clRed);
  const QImage image = t.window->grab().toImage();
  if (const char* dir = std::getenv("KN_SCREENSHOT_DIR"))
    image.save(QString(dir) + "/" + shot_name + ".png");
  return image;
}

TEST(Look, UnderADarkDesktopPaletteTheWindowLooksAsUnderALightOne) {
  const QPalette desktop = QApplication::palette();
  const QImage light = WindowInPlay("light");
  QApplication::setPalette(DarkDesktopPalette());
  ASSERT_EQ(QWidget().palette().color(QPalette::Window), QColor(0x2A, 0x2A, 0x2A));
  const QImage dark = WindowInPlay("dark");
  QApplication::setPalette(desktop);
  EXPECT_EQ(dark.size(), light.size());
  EXPECT_TRUE(dark == light) << "the desktop's palette shows through";
}

TEST(Look, ACellUnderAStillPointerLosesItsHoverFrameWhenTheBoardLocks) {
  QtGame t;
  t.NewGame(2);
  auto* cell = static_cast<CellButton*>(t.CellWidget(5));
  const QPoint centre = cell->rect().center();
  QCursor::setPos(cell->mapToGlobal(centre));
  QTest::mouseMove(cell, centre);
  ASSERT_TRUE(cell->Hovered());
  QTest::mouseClick(cell, Qt::LeftButton, {}, centre);  // the move locks the board
  ASSERT_EQ(t.w.Cell(5), "0");
  EXPECT_FALSE(cell->Hovered());
  t.w.Advance(250);  // the computer hands the turn back under the same pointer
  ASSERT_FALSE(t.board().Locked());
  EXPECT_TRUE(cell->Hovered());
}

// Each level tab shows its whole caption inside the notebook, above its page, whatever the
// font: the design's or a somewhat larger one.
TEST(Look, EveryLevelTabHoldsItsWholeCaptionInsideItsNotebook) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  for (int pixels : {11, 14}) {
    for (const char* name : {"TabbedNotebook1", "TabbedNotebook2"}) {
      const auto* notebook = dynamic_cast<Control*>(t.w.form.Form1.FindComponent(name));
      ASSERT_NE(notebook, nullptr);
      auto* widget = static_cast<NotebookWidget*>(t.window->WidgetOf(*notebook));
      TabRowBar* bar = widget->Bar();
      QFont font = bar->font();
      font.setPixelSize(pixels);
      bar->setFont(font);
      QApplication::processEvents();  // the notebook lays itself out again
      ASSERT_EQ(bar->count(), 4);
      const QWidget* page = t.window->WidgetOf(
          *static_cast<const Container*>(notebook)->Children()[bar->currentIndex()]);
      ASSERT_TRUE(page->isVisible());
      const int page_top = page->mapTo(widget, QPoint(0, 0)).y();
      for (int i = 0; i < bar->count(); ++i) {
        SCOPED_TRACE(std::string(name) + " " + bar->tabText(i).toStdString() + " at " +
                     std::to_string(pixels) + " px");
        const QRect tab = bar->RowRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << "beyond the bar";
        EXPECT_TRUE(widget->rect().contains(bar->geometry())) << "beyond the notebook";
        EXPECT_GT(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
        EXPECT_LE(tab.bottom(), page_top) << "over the page";
      }
    }
  }
}

// A click on a tab of the upper row turns to its page, and that row comes down to the page.
TEST(Look, AClickOnATabOfTheUpperRowTurnsToItsPage) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  auto* notebook = dynamic_cast<TabbedNotebook*>(t.w.form.Form1.FindComponent("TabbedNotebook2"));
  ASSERT_NE(notebook, nullptr);
  auto* widget = static_cast<NotebookWidget*>(t.window->WidgetOf(*notebook));
  TabRowBar* bar = widget->Bar();
  const QRect level3 = bar->RowRect(2);
  ASSERT_LT(level3.bottom(), bar->RowRect(0).top()) << "page 1's row is not the lower one";
  QTest::mouseClick(bar, Qt::LeftButton, {}, level3.center());
  EXPECT_EQ(notebook->PageIndex(), 2);
  EXPECT_EQ(bar->currentIndex(), 2);
  EXPECT_TRUE(t.window->WidgetOf(*notebook->Children()[2])->isVisible()) << "its page is hidden";
  EXPECT_FALSE(t.window->WidgetOf(*notebook->Children()[0])->isVisible()) << "page 1 still shows";
  EXPECT_GT(bar->RowRect(2).top(), bar->RowRect(0).bottom()) << "page 3's row stays above";
}

// Only the selected page shows, its values where the model draws them and a reader is told they
// are, inside the notebook's frame below the tabs, whichever tab is selected (its row comes down).
TEST(Look, ANotebooksShownPageHoldsItsValuesWhereAReaderIsToldTheyAre) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  for (const char* name : {"TabbedNotebook1", "TabbedNotebook2"}) {
    auto* notebook = dynamic_cast<TabbedNotebook*>(t.w.form.Form1.FindComponent(name));
    ASSERT_NE(notebook, nullptr);
    for (int shown : {0, 2, 3}) {
      SCOPED_TRACE(std::string(name) + " page " + std::to_string(shown));
      notebook->SetPageIndex(shown);
      QApplication::processEvents();
      for (int i = 0; i < static_cast<int>(notebook->Children().size()); ++i) {
        const Control& page = *notebook->Children()[i];
        const QWidget* widget = t.window->WidgetOf(page);
        ASSERT_EQ(widget->isVisible(), i == shown);
        if (i != shown) continue;
        for (const Control* value : static_cast<const Container&>(page).Children()) {
          const Rect& b = value->Bounds();
          const Rect told = DrawnRect(*value, QtFontMeasures());
          EXPECT_EQ(widget->mapTo(t.window->centralWidget(), QPoint(b.left, b.top)),
                    QPoint(told.left, told.top))
              << value->Name();
        }
      }
    }
  }
}

// A draw's "Ничья" is wider than a cell in the cells' font: it shrinks just enough to lie
// whole inside the keyboard's focus frame, in its mark's colour, clear of its neighbours.
TEST(Look, ADrawsCaptionLiesWholeInsideItsCellsFocusFrame) {
  QtGame t;
  t.Key(Qt::Key_5);  // the focus frame shows on cell 5
  for (int i = 1; i <= 9; ++i) t.board().WriteMark(i, "Ничья", i % 2 ? clRed : clBlue);
  if (const char* dir = std::getenv("KN_SCREENSHOT_DIR"))
    t.window->grab().save(QString(dir) + "/draw.png");
  QWidget* cell = t.CellWidget(5);
  ASSERT_TRUE(cell->hasFocus());
  const QImage image = cell->grab().toImage();
  // In the grab's own pixels, also at a scale above 1.
  const int scale = qRound(image.devicePixelRatio());
  const int reach = kFocusFrameReach * scale;
  const QRect inside = image.rect().adjusted(reach, reach, -reach, -reach);
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QColor c = image.pixelColor(x, y);
          c.red() > 160 && c.green() < 140 && c.blue() < 140)
        ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty()) << "no red caption";
  EXPECT_TRUE(inside.contains(ink))
      << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_GT(ink.width(), inside.width() * 3 / 4) << "smaller than it needs to be";
}

// A statistics value the keyboard is on shows a frame in the highlight colour all around it,
// clear of its text, and loses it as the focus moves on: the totals' and the record's, which
// lies inside a bevel.
TEST(Look, AStatisticsValueShowsAFocusFrameClearOfItsTextWhileTheKeyboardIsOnIt) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  stats::StatsView& view = t.w.form.statsView;
  for (int row : {stats::kTotalRows.wins, stats::RowsOfLevel(1).record}) {
    QWidget* value = t.window->WidgetOf(view.ValueLabel(row));
    SCOPED_TRACE(view.ValueLabel(row).AccessibleName());
    const QImage unfocused = value->grab().toImage();
    for (int step = 0; step < 40 && !value->hasFocus(); ++step) t.Key(Qt::Key_Tab);
    ASSERT_TRUE(value->hasFocus());
    if (const char* dir = std::getenv("KN_SCREENSHOT_DIR"))
      t.window->grab().save(QString(dir) + "/value-focus-" + QString::number(row) + ".png");
    const QImage focused = value->grab().toImage();
    const QColor highlight = value->palette().color(QPalette::Highlight);
    int gaps = 0;  // pixels of the outermost ring that the frame leaves out
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if ((x == 0 || y == 0 || x == focused.width() - 1 || y == focused.height() - 1) &&
            focused.pixelColor(x, y) != highlight)
          ++gaps;
    EXPECT_EQ(gaps, 0) << "the frame is not whole";
    const int scale = qRound(focused.devicePixelRatio());
    const QRect text(value->contentsRect().topLeft() * scale, value->contentsRect().size() * scale);
    EXPECT_TRUE(focused.copy(text) == unfocused.copy(text)) << "the frame lies over the text";
    t.Key(Qt::Key_Tab);
    EXPECT_TRUE(value->grab().toImage() == unfocused) << "the frame stays behind";
  }
}

}  // namespace
}  // namespace kn::ui::qt
