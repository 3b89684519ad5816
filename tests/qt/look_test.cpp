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
#include "ui/accessible_tree.h"
#include "ui/controls.h"
#include "ui/notebook_layout.h"
#include "ui/presentation.h"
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

// The top line of a cell as drawn: its frame, which the pointer changes, and none of its mark.
QImage TopLine(QtGame& t, int cell) {
  const QRect where = t.Where(t.board().Cell(cell));
  return t.canvas().grab(QRect(where.topLeft(), QSize(where.width(), 1))).toImage();
}

TEST(Look, ACellUnderAStillPointerLosesItsHoverFrameWhenTheBoardLocks) {
  QtGame t;
  t.NewGame(2);
  const QImage at_rest = TopLine(t, 5);
  const QPoint centre = t.Where(t.board().Cell(5)).center();
  QCursor::setPos(t.canvas().mapToGlobal(centre));
  QTest::mouseMove(&t.canvas(), centre);
  ASSERT_EQ(t.canvas().Hovered(), &t.board().Cell(5));
  const QImage hovered = TopLine(t, 5);
  ASSERT_FALSE(hovered == at_rest) << "no hover frame";
  QTest::mouseClick(&t.canvas(), Qt::LeftButton, {}, centre);  // the move locks the board
  ASSERT_EQ(t.w.Cell(5), "0");
  EXPECT_TRUE(TopLine(t, 5) == at_rest) << "the hover frame stays on the locked board";
  t.w.Advance(250);  // the computer hands the turn back under the same pointer
  ASSERT_FALSE(t.board().Locked());
  EXPECT_TRUE(TopLine(t, 5) == hovered) << "the hover frame does not come back";
}

TabbedNotebook& NotebookNamed(QtGame& t, const char* name) {
  auto* notebook = dynamic_cast<TabbedNotebook*>(t.w.form.Form1.FindComponent(name));
  EXPECT_NE(notebook, nullptr) << name;
  return *notebook;
}

// A notebook's tab in the canvas's pixels.
QRect TabRect(QtGame& t, const TabbedNotebook& notebook, int index) {
  const Rect tab = t.canvas().TabRowsOf(notebook).tabs.at(static_cast<std::size_t>(index)).rect;
  return QRect(tab.left, tab.top, tab.width, tab.height).translated(t.Where(notebook).topLeft());
}

// Each level tab shows its whole caption inside the notebook, above its page, whatever the
// font: the design's or a somewhat larger one.
TEST(Look, EveryLevelTabHoldsItsWholeCaptionInsideItsNotebook) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  for (int pixels : {11, 14}) {
    for (const char* name : {"TabbedNotebook1", "TabbedNotebook2"}) {
      TabbedNotebook& notebook = NotebookNamed(t, name);
      Font font = notebook.GetFont();
      font.pixel_height = pixels;
      notebook.SetFont(font);
      const QFontMetrics metrics(ToQFont(font));
      const std::vector<Control*>& pages = notebook.Children();
      ASSERT_EQ(pages.size(), 4u);
      const Rect inner = NotebookPageRect(notebook, t.canvas().TabRowsOf(notebook));
      const QRect page = QRect(inner.left, inner.top, inner.width, inner.height)
                             .translated(t.Where(notebook).topLeft());
      for (int i = 0; i < 4; ++i) {
        const QString caption =
            QString::fromStdString(pages[static_cast<std::size_t>(i)]->Caption());
        SCOPED_TRACE(std::string(name) + " " + caption.toStdString() + " at " +
                     std::to_string(pixels) + " px");
        const QRect tab = TabRect(t, notebook, i);
        EXPECT_TRUE(t.Where(notebook).contains(tab)) << "beyond the notebook";
        EXPECT_GT(tab.width(), metrics.horizontalAdvance(caption));
        EXPECT_LE(tab.bottom(), page.top()) << "over the page";
      }
    }
  }
}

// A click on a tab of the upper row turns to its page, and that row comes down to the page.
TEST(Look, AClickOnATabOfTheUpperRowTurnsToItsPage) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  TabbedNotebook& notebook = NotebookNamed(t, "TabbedNotebook2");
  const QRect level3 = TabRect(t, notebook, 2);
  ASSERT_LT(level3.bottom(), TabRect(t, notebook, 0).top()) << "page 1's row is not the lower one";
  QTest::mouseClick(&t.canvas(), Qt::LeftButton, {}, level3.center());
  EXPECT_EQ(notebook.PageIndex(), 2);
  EXPECT_TRUE(t.Listed(*notebook.Children()[2])) << "its page is hidden";
  EXPECT_TRUE(t.Node(*notebook.Children()[2])->state().selected);
  EXPECT_FALSE(t.Node(*notebook.Children()[0])->state().selected) << "page 1 still shows";
  EXPECT_GT(TabRect(t, notebook, 2).top(), TabRect(t, notebook, 0).bottom())
      << "page 3's row stays above";
}

// Whether anything but the face is drawn inside a rectangle of the canvas.
bool Inked(QtGame& t, const QRect& where) {
  const QImage image = t.canvas().grab(where).toImage();
  const QColor face = t.canvas().palette().color(QPalette::Button);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != face) return true;
  return false;
}

// Only the selected page's values are there for a reader, each drawn where a reader is told
// it is, whichever tab is selected (its row comes down).
TEST(Look, ANotebooksShownPageHoldsItsValuesWhereAReaderIsToldTheyAre) {
  QtGame t;
  t.w.Choose(t.w.form.N9);
  for (const char* name : {"TabbedNotebook1", "TabbedNotebook2"}) {
    TabbedNotebook& notebook = NotebookNamed(t, name);
    for (int shown : {0, 2, 3}) {
      SCOPED_TRACE(std::string(name) + " page " + std::to_string(shown));
      notebook.SetPageIndex(shown);
      for (int i = 0; i < static_cast<int>(notebook.Children().size()); ++i) {
        const Control& page = *notebook.Children()[static_cast<std::size_t>(i)];
        QAccessibleInterface* node = t.Node(page);
        ASSERT_EQ(node->childCount() > 0, i == shown);
        for (const Control* value : static_cast<const Container&>(page).Children()) {
          if (AccessibleRoleOf(*value) == AccessibleRole::kNone) continue;  // a bevel
          if (i != shown) {
            EXPECT_FALSE(t.Listed(*value)) << value->Name();
            continue;
          }
          EXPECT_TRUE(t.Listed(*value)) << value->Name();
          const Rect line = TextRect(*value, DrawnRect(*value, QtFontMeasures()), QtFontMeasures());
          const QRect text(line.left, line.top, line.width, line.height);
          EXPECT_TRUE(t.Where(notebook).contains(text)) << value->Name();
          EXPECT_EQ(text.topLeft(), t.Where(*value).topLeft()) << value->Name();
          if (!value->Caption().empty()) {
            EXPECT_TRUE(Inked(t, text))
                << value->Name() << " is not drawn where a reader is told it is";
          }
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
  ASSERT_EQ(t.Focused(), &t.board().Cell(5));
  const QImage image = t.canvas().grab(t.Where(t.board().Cell(5))).toImage();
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
    const Label& value = view.ValueLabel(row);
    SCOPED_TRACE(value.AccessibleName());
    // The text's line and the frame's room around it.
    const Rect line = TextRect(value, DrawnRect(value, QtFontMeasures()), QtFontMeasures());
    const QRect text(line.left, line.top, line.width, line.height);
    const QRect framed =
        text.adjusted(-kValueFrameReach, -kValueFrameReach, kValueFrameReach, kValueFrameReach);
    const QImage unfocused = t.canvas().grab(framed).toImage();
    for (int step = 0; step < 40 && t.Focused() != &value; ++step) t.Key(Qt::Key_Tab);
    ASSERT_EQ(t.Focused(), &value);
    if (const char* dir = std::getenv("KN_SCREENSHOT_DIR"))
      t.window->grab().save(QString(dir) + "/value-focus-" + QString::number(row) + ".png");
    const QImage focused = t.canvas().grab(framed).toImage();
    const QColor highlight = t.canvas().palette().color(QPalette::Highlight);
    int gaps = 0;  // pixels of the outermost ring that the frame leaves out
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if ((x == 0 || y == 0 || x == focused.width() - 1 || y == focused.height() - 1) &&
            focused.pixelColor(x, y) != highlight)
          ++gaps;
    EXPECT_EQ(gaps, 0) << "the frame is not whole";
    const int scale = qRound(focused.devicePixelRatio());
    const QRect inside((text.topLeft() - framed.topLeft()) * scale, text.size() * scale);
    EXPECT_TRUE(focused.copy(inside) == unfocused.copy(inside)) << "the frame lies over the text";
    // Off the next value's frame, which may reach into this one's room.
    t.Key(Qt::Key_Tab);
    ASSERT_NE(t.Focused(), nullptr);
    const Rect next_line =
        TextRect(*t.Focused(), DrawnRect(*t.Focused(), QtFontMeasures()), QtFontMeasures());
    const QRect next =
        QRect(next_line.left, next_line.top, next_line.width, next_line.height)
            .adjusted(-kValueFrameReach, -kValueFrameReach, kValueFrameReach, kValueFrameReach);
    ASSERT_FALSE(next.contains(framed)) << "the next frame covers this one";
    const QImage after = t.canvas().grab(framed).toImage();
    int left_behind = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (!next.contains(framed.topLeft() + QPoint(x, y) / scale) &&
            after.pixelColor(x, y) != unfocused.pixelColor(x, y))
          ++left_behind;
    EXPECT_EQ(left_behind, 0) << "the frame stays behind";
  }
}

}  // namespace
}  // namespace kn::ui::qt
