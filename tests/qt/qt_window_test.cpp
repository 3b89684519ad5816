// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <filesystem>

#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/form_canvas.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

struct QtWindowTest : ::testing::Test {
  QtWindowTest() {
    TestQtApp<QApplication>();
    w.Create();
    window = std::make_unique<QtWindow>(w.app, w.form.Form1);
    window->show();
  }
  QAccessibleInterface* Node(const Control& control) {
    return window->Client()->ReaderNode(control);
  }
  // Where the canvas draws a control, as its reader's node tells it.
  QRect Where(const Control& control) {
    const QRect screen = Node(control)->rect();
    return {window->Client()->mapFromGlobal(screen.topLeft()), screen.size()};
  }
  // Whether a reader finds the control in the window: those it shows.
  bool Listed(const Control& control) {
    return Node(control)->parent()->indexOfChild(Node(control)) >= 0;
  }
  // The tip the canvas shows with the pointer still at a control's centre.
  QString TipAt(const Control& control) {
    const QPoint at = Where(control).center();
    QHelpEvent event(QEvent::ToolTip, at, window->Client()->mapToGlobal(at));
    QApplication::sendEvent(window->Client(), &event);
    return QToolTip::text();
  }

  test::TestWindow w;
  std::unique_ptr<QtWindow> window;
};

TEST_F(QtWindowTest, ClientAreaAndPlacesFollowTheDesign) {
  EXPECT_EQ(window->Client()->size(), QSize(283, 376));
  EXPECT_EQ(window->windowTitle(), QString("Крестики-нолики"));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Where(w.form.game.GetBoard().Cell(5)), QRect(98, 174, 90, 80));
  EXPECT_EQ(Where(w.form.game.Inform), QRect(5, 2, 276, 87));
  EXPECT_EQ(Where(w.form.StatusBar1), QRect(0, 357, 283, 19));
  EXPECT_TRUE(Listed(w.form.StatusBar2));
  EXPECT_EQ(window->menuBar()->actions().size(), 4);
}

// What the message panel says fits it at the design's width; the whole message (where the
// statistics a reset replaced were kept, why a save failed) is under the pointer.
TEST_F(QtWindowTest, TheMessagePanelSaysWhatFitsAndThePointerShowsTheWhole) {
  auto expect_fitting = [&] {
    const QFontMetrics metrics(ToQFont(w.form.StatusBar1.GetFont()));
    for (const StatusPanel& panel : w.form.StatusBar1.Panels())
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(panel.text)), panel.width - 7)
          << panel.text;
  };
  w.WinAGame();
  w.Choose(w.form.N6);  // the reset keeps the game's statistics in a file
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Прежняя статистика сохранена");
  expect_fitting();
  std::filesystem::remove_all("Save");
  test::WriteFile("Save", "");  // the next game's files cannot be written
  w.WinAGame();
  expect_fitting();
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Ошибка записи файлов");
  const QString tip = TipAt(w.form.StatusBar1);
  EXPECT_TRUE(tip.startsWith("История не записана: ")) << tip.toStdString();
}

TEST_F(QtWindowTest, TheWindowFollowsTheModel) {
  game::Board& board = w.form.game.GetBoard();
  const QImage empty = window->Client()->grab(Where(board.Cell(3))).toImage();
  board.WriteMark(3, "X", clBlue);
  EXPECT_FALSE(window->Client()->grab(Where(board.Cell(3))).toImage() == empty) << "no mark drawn";
  EXPECT_EQ(Node(board.Cell(3))->text(QAccessible::Name), QString("Клетка 3: крестик"));
  w.form.game.Inform.SetCaption("Ваш ход");
  EXPECT_EQ(Node(w.form.game.Inform)->text(QAccessible::Name), QString("Ваш ход"));
  w.form.N4.SetEnabled(false);
  EXPECT_FALSE(window->ActionOf(w.form.N4)->isEnabled());
  w.Choose(w.form.N31);
  EXPECT_TRUE(window->ActionOf(w.form.N31)->isChecked());
  EXPECT_FALSE(window->ActionOf(w.form.N11)->isChecked());
}

// A click on the locked board lands on the bevel in front of it.
TEST_F(QtWindowTest, TheLockedBoardLiesBehindTheBevel) {
  const QPoint centre = Where(w.form.game.GetBoard().Cell(5)).center();
  QTest::mouseClick(window->Client(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(w.Board(), ".........");
  w.form.game.GetBoard().UnlockBoard();
  QTest::mouseClick(window->Client(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(w.Board(), "....0....");
}

TEST_F(QtWindowTest, AMenuCommandReachesItsHandlerAndTheCheckStaysTheModels) {
  window->ActionOf(w.form.N9)->trigger();
  EXPECT_TRUE(w.form.N9.Checked());
  EXPECT_TRUE(window->ActionOf(w.form.N9)->isChecked());
  // Outside an exclusive group, a trigger flips a checkable action's own check. The model keeps
  // N11 checked, so the action has to end up showing the model's state, not the flipped one.
  window->ActionOf(w.form.N11)->trigger();  // already checked: stays checked
  EXPECT_TRUE(window->ActionOf(w.form.N11)->isChecked());
}

TEST_F(QtWindowTest, ShowingTheStatisticsResizesTheRealWindow) {
  window->ActionOf(w.form.N9)->trigger();
  EXPECT_EQ(window->Client()->size(), QSize(725, 376));
  EXPECT_FALSE(Listed(w.form.StatusBar2));
  EXPECT_EQ(Where(w.form.StatusBar1), QRect(0, 357, 725, 19));
  window->ActionOf(w.form.N9)->trigger();
  EXPECT_EQ(window->Client()->size(), QSize(283, 395));
  EXPECT_TRUE(Listed(w.form.StatusBar2));
}

// A window decoration that offers to maximize anyway (Qt's own on Wayland) changes nothing.
TEST_F(QtWindowTest, TheFixedSizeWindowDeclinesToBeMaximized) {
  const QSize before = window->size();
  window->setWindowState(Qt::WindowMaximized);
  // Lets pending events run first, so the state and size are read after the request has been dealt
  // with.
  QApplication::processEvents();
  EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->size(), before);
}

// Whatever the model said while the statistics lay beyond the window's edge shows when the
// window widens to show them, drawn in front of the bevel behind them.
TEST_F(QtWindowTest, TheStatisticsShowWhatTheModelSaidBeforeTheyWereFirstShown) {
  Label& games = w.form.statsView.ValueLabel(3);
  games.SetCaption("17");
  window->ActionOf(w.form.N9)->trigger();
  ASSERT_TRUE(Listed(games));
  EXPECT_TRUE(Node(games)->text(QAccessible::Name).endsWith("17"))
      << Node(games)->text(QAccessible::Name).toStdString();
  const QImage drawn = window->Client()->grab(Where(games)).toImage();
  games.SetCaption("18");
  EXPECT_TRUE(Node(games)->text(QAccessible::Name).endsWith("18"));
  EXPECT_FALSE(window->Client()->grab(Where(games)).toImage() == drawn) << "still 17 on the screen";
}

TEST_F(QtWindowTest, TheFileDialogsCarryTheirTitlesFiltersAndFolder) {
  std::filesystem::create_directory("Save");
  for (const FileDialog* dialog : {&w.form.statsCommands.OD, &w.form.statsCommands.SD}) {
    QFileDialog qdialog;
    // Only configures the dialog and never runs it, so the test does not block waiting for a user.
    QtDialogHost::Configure(qdialog, *dialog);
    const bool save = dialog == &w.form.statsCommands.SD;
    EXPECT_EQ(qdialog.windowTitle(), save ? QString("Сохранение своей статистики:")
                                          : QString("Открытие своей статистики:"));
    // This is the object name inside Qt's own file dialog. A native dialog has no such child,
    // hence the null check before the filters are read.
    const auto* types = qdialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), QString("Ini files (*.ini)"));
    EXPECT_EQ(types->itemText(1), QString("All files (*.*)"));
    EXPECT_EQ(types->currentIndex(), 0);
    EXPECT_EQ(qdialog.directory().absolutePath(), QDir("Save").absolutePath());
    EXPECT_EQ(qdialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only saving adds a suffix: a name typed as "my" is saved as "my.ini", while opening takes
    // the name as it is.
    EXPECT_EQ(qdialog.defaultSuffix(), save ? QString("ini") : QString());
  }
}

}  // namespace
}  // namespace kn::ui::qt
