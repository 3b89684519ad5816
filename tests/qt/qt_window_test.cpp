// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <filesystem>

#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

// Checks that the real main window and the headless model stay in step both ways: a change in the
// model shows in its widget, and a triggered action reaches the model's handler. The fixture first
// makes the shared application, which must exist before any widget, then creates the model's form
// and wraps it in a shown QtWindow. Tests change the form or trigger an action, then read the
// widget or action that the window pairs with it. The window is declared after the model, so it is
// destroyed first, while the controls it refers to still exist.
struct QtWindowTest : ::testing::Test {
  QtWindowTest() {
    TestQtApp<QApplication>();
    w.Create();
    window = std::make_unique<QtWindow>(w.app, w.form.Form1);
    window->show();
  }
  QWidget* Widget(const Control& control) { return window->WidgetOf(control); }

  test::TestWindow w;
  std::unique_ptr<QtWindow> window;
};

TEST_F(QtWindowTest, ClientAreaAndPlacesFollowTheDesign) {
  EXPECT_EQ(window->Client()->size(), QSize(283, 376));
  EXPECT_EQ(window->windowTitle(), QString("Крестики-нолики"));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Widget(w.form.game.GetBoard().Cell(5))->geometry(), QRect(98, 174, 90, 80));
  EXPECT_EQ(Widget(w.form.game.Inform)->geometry(), QRect(5, 2, 276, 87));
  // The bar ends exactly at the client's lower edge: 357 + 19 = 376.
  EXPECT_EQ(Widget(w.form.StatusBar1)->geometry(), QRect(0, 357, 283, 19));
  EXPECT_TRUE(Widget(w.form.StatusBar2)->isVisible());
  EXPECT_EQ(window->menuBar()->actions().size(), 4);
}

// What the message panel says fits it at the design's width; the whole message (where the
// statistics a reset replaced were kept, why a save failed) is under the pointer.
TEST_F(QtWindowTest, TheMessagePanelSaysWhatFitsAndThePointerShowsTheWhole) {
  auto expect_fitting = [&] {
    const QFontMetrics metrics = Widget(w.form.StatusBar1)->fontMetrics();
    for (const StatusPanel& panel : w.form.StatusBar1.Panels())
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(panel.text)), panel.width - 7)
          << panel.text;
  };
  w.WinAGame();
  w.Choose(w.form.N6);  // the reset keeps the game's statistics in a file
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Прежняя статистика сохранена");
  expect_fitting();
  std::filesystem::remove_all("Save");
  // A plain file now has the folder's name, so nothing can be created beneath it and the write
  // fails whatever the user's permissions.
  test::WriteFile("Save", "");  // the next game's files cannot be written
  w.WinAGame();
  expect_fitting();
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Ошибка записи файлов");
  EXPECT_TRUE(Widget(w.form.StatusBar1)->toolTip().startsWith("История не записана: "))
      << Widget(w.form.StatusBar1)->toolTip().toStdString();
}

TEST_F(QtWindowTest, WidgetsFollowTheModel) {
  game::Board& board = w.form.game.GetBoard();
  board.WriteMark(3, "X", clBlue);
  board.Cell(3).SetFlat(false);
  auto* cell = static_cast<CellButton*>(Widget(board.Cell(3)));
  EXPECT_EQ(cell->Face(), QString("X"));
  w.form.game.Inform.SetCaption("Ваш ход");
  EXPECT_EQ(static_cast<QLabel*>(Widget(w.form.game.Inform))->text(), QString("Ваш ход"));
  w.form.N4.SetEnabled(false);
  EXPECT_FALSE(window->ActionOf(w.form.N4)->isEnabled());
  // Choosing N31 must also clear the check of N11, so both actions are read.
  w.Choose(w.form.N31);
  EXPECT_TRUE(window->ActionOf(w.form.N31)->isChecked());
  EXPECT_FALSE(window->ActionOf(w.form.N11)->isChecked());
}

TEST_F(QtWindowTest, TheLockedBoardLiesBehindTheBevel) {
  QWidget* bevel = Widget(w.form.game.GetBoard().Bevel1());
  QWidget* cell = Widget(w.form.game.GetBoard().Cell(5));
  const QPoint centre = cell->geometry().center();
  // Qt's childAt gives the topmost visible child, the one a click would hit. No game has begun, so
  // the bevel covers the cell until UnlockBoard.
  EXPECT_EQ(window->Client()->childAt(centre), bevel);
  w.form.game.GetBoard().UnlockBoard();
  EXPECT_EQ(window->Client()->childAt(centre), cell);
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
  EXPECT_FALSE(Widget(w.form.StatusBar2)->isVisible());
  EXPECT_EQ(Widget(w.form.StatusBar1)->geometry(), QRect(0, 357, 725, 19));
  window->ActionOf(w.form.N9)->trigger();
  // The narrow window comes back 19 pixels taller than the design's 376, which is the height of
  // one status bar: 376 + 19 = 395.
  EXPECT_EQ(window->Client()->size(), QSize(283, 395));
  EXPECT_TRUE(Widget(w.form.StatusBar2)->isVisible());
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

// The statistics area's widgets come when the window first widens to show them: whatever
// the model said in between must be there, in front of the bevel behind them.
TEST_F(QtWindowTest, TheStatisticsShowWhatTheModelSaidBeforeTheyWereFirstShown) {
  Label& games = w.form.statsView.ValueLabel(3);
  // Set while the statistics are still hidden, so the label must take this text from the model
  // when it is first shown. The later change to 18 checks that updates also arrive afterwards.
  games.SetCaption("17");
  window->ActionOf(w.form.N9)->trigger();
  auto* label = qobject_cast<QLabel*>(Widget(games));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString("17"));
  EXPECT_TRUE(label->isVisible());
  games.SetCaption("18");
  EXPECT_EQ(label->text(), QString("18"));
  // The label's centre is mapped into client coordinates, and the topmost child there must be the
  // label: behind the bevel it could count as visible and still not be seen.
  EXPECT_EQ(window->Client()->childAt(label->mapTo(window->Client(), label->rect().center())),
            label);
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
