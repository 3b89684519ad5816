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

}  // namespace
}  // namespace kn::ui::qt
