// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets in the real window: the news it is told, the cells' names
// through the end-of-game display, the message while the computer's turn is pending, and the
// controls that a modal window keeps from it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/about.h"
#include "qt_game.h"
#include "ui/qt/announcer.h"
#include "ui/qt/qt_platform.h"

namespace kn::ui::qt {
namespace {

using Told = std::vector<std::string>;

// The news the window still holds for readers, oldest first, as a reader finds it: each a
// notification of its own under a status bar, which a reader speaks without its role.
Told NewsTold(QtGame& t) {
  Announcer* announcer = nullptr;
  for (QWidget* widget : t.window->findChildren<QWidget*>())
    if (auto* found = dynamic_cast<Announcer*>(widget)) announcer = found;
  QAccessibleInterface* bar = t.Accessible(announcer);
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  Told told;
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* notice = bar->child(i);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->object(), announcer);
    EXPECT_EQ(bar->indexOfChild(notice), i);
    told.push_back(notice->text(QAccessible::Name).toStdString());
  }
  return told;
}

QString MessageShown(QtGame& t) {
  return QString::fromStdString(t.w.form.game.Inform.Caption());
}

// The nine cells as readers hear them and as the screen shows them, "X0." style.
std::string Named(QtGame& t) {
  std::string board;
  for (int cell = 1; cell <= 9; ++cell) {
    const QString name = t.CellNode(cell)->text(QAccessible::Name);
    board += name.endsWith("крестик") ? 'X'
             : name.endsWith("нолик") ? '0'
             : name.endsWith("пусто") ? '.'
                                      : '?';
  }
  return board;
}
std::string Shown(QtGame& t) {
  std::string board;
  for (int cell = 1; cell <= 9; ++cell) {
    const QString face = QString::fromStdString(t.board().Cell(cell).Caption());
    board += face.isEmpty() ? '.' : face == "Ничья" ? 'N' : face.toStdString()[0];
  }
  return board;
}

TEST(Reader, IsToldEachMessageAndComputerMoveOnceAndNothingOfTheDisplay) {
  QtGame t;
  t.NewGame(2);
  t.w.SetBoard("...0X.X..");
  t.w.random.Script({2});  // the computer completes its diagonal in cell 3
  t.Key(Qt::Key_1);
  t.w.Advance(250);
  const Told game{"Ваш ход", "Ход Cpu", "Крестик: клетка 3", "Вы проиграли!"};
  EXPECT_EQ(NewsTold(t), game);
  t.w.Advance(3000);
  EXPECT_EQ(NewsTold(t), game);
}

// Readers hear a renamed control only when they are on it, if at all: news is told also
// when the control it comes from has the focus, and also when its message is already shown.
TEST(Reader, IsToldTheNewsWhereverTheFocusIs) {
  QtGame t;
  t.FocusOn(t.w.form.game.Inform);
  t.NewGame(2);
  t.NewGame(2);
  EXPECT_EQ(NewsTold(t), (Told{"Ваш ход", "Ваш ход"}));
  t.Key(Qt::Key_5);
  EXPECT_EQ(NewsTold(t), (Told{"Ваш ход", "Ваш ход", "Ход Cpu"}));
}

TEST(Reader, OnlyTheLastFewNoticesAreKept) {
  QtGame t;
  for (int game = 0; game < 20; ++game) t.NewGame(2);
  EXPECT_EQ(NewsTold(t), Told(8, "Ваш ход"));
}

// The screen blinks the end of the game; readers hear the board.
TEST(Reader, CellsKeepTheirMarksForReadersWhileTheDisplayBlinks) {
  struct Case {
    const char* outcome;
    const char* before;
    int key;
    int computer_cell;  // 0 for none
    const char* board;
    const char* blinks;  // what the screen shows every other phase
  };
  const Case cases[] = {
      {"a win", ".0..0.X..", Qt::Key_8, 0, ".0..0.X0.", "......X.."},
      {"a loss", "...0X.X..", Qt::Key_1, 3, "0.X0X.X..", "0..0....."},
      {"a draw", "X0XX000X.", Qt::Key_9, 0, "X0XX000X0", "NNNNNNNNN"},
  };
  for (const Case& c : cases) {
    QtGame t;
    t.NewGame(2);
    t.w.SetBoard(c.before);
    if (c.computer_cell != 0) t.w.random.Script({c.computer_cell - 1});
    t.Key(c.key);
    t.w.Advance(250);
    ASSERT_TRUE(t.w.form.N4.Enabled()) << c.outcome;
    for (int phase = 0; phase < 4; ++phase) {
      // The draw shows its full board, then nothing, then "Ничья" everywhere.
      const std::string on_screen = phase == 0 ? c.board
                                    : std::string(c.outcome) == "a draw" && phase % 2 == 1
                                        ? "........."
                                    : phase % 2 == 1                     ? c.blinks
                                    : std::string(c.outcome) == "a draw" ? "NNNNNNNNN"
                                                                         : c.board;
      EXPECT_EQ(Shown(t), on_screen) << c.outcome << ", phase " << phase;
      EXPECT_EQ(Named(t), c.board) << c.outcome << ", phase " << phase;
      t.w.Advance(500);
    }
  }
}

// From the player's move, or from a new game that the computer opens, until the computer's
// mark is written, the panel says whose turn it is, at every level.
TEST(Reader, TheComputersTurnIsShownWhileItIsPending) {
  struct Start {
    const char* name;
    std::function<void(QtGame&)> begin;
  };
  const Start starts[] = {
      {"after the player's move",
       [](QtGame& t) {
         t.NewGame(2);
         t.Key(Qt::Key_5);
       }},
      {"after a new game that the computer opens, the last game's result shown",
       [](QtGame& t) {
         t.w.form.game.Inform.SetCaption("Вы выиграли!");
         t.NewGame(0);
       }},
  };
  const std::pair<MenuItem app::TForm1::*, int> levels[] = {{&app::TForm1::N11, 250},
                                                            {&app::TForm1::N21, 500},
                                                            {&app::TForm1::N31, 750},
                                                            {&app::TForm1::N41, 1000}};
  for (const auto& [item, interval] : levels) {
    for (const Start& start : starts) {
      QtGame t;
      t.w.Choose(t.w.form.*item);
      start.begin(t);
      for (int wait : {0, interval - 1}) {
        t.w.Advance(wait);
        EXPECT_EQ(MessageShown(t), QString("Ход Cpu")) << start.name << ", " << interval << " ms";
        EXPECT_EQ(t.InformNode()->text(QAccessible::Name), QString("Ход Cpu"));
      }
      t.w.Advance(1);
      EXPECT_EQ(MessageShown(t), QString("Ваш ход")) << start.name << ", " << interval << " ms";
    }
  }
}

// A reader's press on a control while a modal window is open, and what it must not do.
struct Press {
  const char* name;
  std::function<QAccessibleInterface*(QtGame&)> target;
};

QAccessibleInterface* MenuItemNamed(QtGame& t, MenuItem& top, const QString& name) {
  QAccessibleInterface* menu = t.Accessible(t.window->ActionOf(top)->menu());
  for (int i = 0; i < menu->childCount(); ++i)
    if (menu->child(i)->text(QAccessible::Name) == name) return menu->child(i);
  return nullptr;
}

const Press kPresses[] = {
    {"the message panel", [](QtGame& t) { return t.InformNode(); }},
    {"an empty cell", [](QtGame& t) { return t.CellNode(5); }},
    {"the menu item Новая игра",
     [](QtGame& t) { return MenuItemNamed(t, t.w.form.N1, "Новая игра"); }},
};

// Each box goes through the Application, as the program's do, and shows the skin's own box
// meanwhile.
struct ModalBox {
  const char* name;
  std::function<void(QtGame&)> run;  // returns once the box is closed
};

void ShowsQtBox(QtGame& t, std::function<void(QtErrorBox&)> show) {
  t.w.errors.while_open = [&t, show] {
    QtErrorBox box;
    box.SetParent(t.window.get());
    show(box);
  };
}

void ShowsQtDialog(QtGame& t, const FileDialog& dialog) {
  t.w.dialogs.answers = {std::nullopt};
  t.w.dialogs.while_open = [&t, &dialog] {
    QtDialogHost dialogs;
    dialogs.SetParent(t.window.get());
    dialogs.Run(dialog);
  };
}

const ModalBox kModalBoxes[] = {
    {"the error box",
     [](QtGame& t) {
       ShowsQtBox(t, [](QtErrorBox& box) { box.Show({}, "Ошибка"); });
       t.w.app.ShowError("Ошибка");
     }},
    {"the close question",
     [](QtGame& t) {
       ShowsQtBox(t,
                  [](QtErrorBox& box) { box.Ask({}, "Закрыть игру без сохранения статистики?"); });
       t.w.errors.answers = {false};
       t.w.app.AskError("Закрыть игру без сохранения статистики?");
     }},
    {"the about box",
     [](QtGame& t) {
       const InfoText about = app::AboutText(std::filesystem::current_path());
       ShowsQtBox(t, [about](QtErrorBox& box) { box.ShowInfo({}, about); });
       t.w.app.ShowInfo(about);
     }},
    {"the open dialog",
     [](QtGame& t) {
       ShowsQtDialog(t, t.w.form.statsCommands.OD);
       t.w.app.Dialogs().Run(t.w.form.statsCommands.OD);
     }},
    {"the save dialog",
     [](QtGame& t) {
       ShowsQtDialog(t, t.w.form.statsCommands.SD);
       t.w.app.Dialogs().Run(t.w.form.statsCommands.SD);
     }},
};

void PressOn(QAccessibleInterface* target) {
  target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST(Reader, AModalBoxKeepsEveryPressFromTheWindowUntilItCloses) {
  for (const ModalBox& box : kModalBoxes) {
    for (const Press& press : kPresses) {
      QtGame t;
      t.NewGame(2);
      QAccessibleInterface* target = press.target(t);
      ASSERT_NE(target, nullptr) << press.name;
      ASSERT_FALSE(target->state().disabled) << press.name;
      bool was_open = false;
      QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        was_open = modal != nullptr && modal != t.window.get();
        EXPECT_TRUE(target->state().disabled) << box.name << ", " << press.name;
        const std::string before = t.w.GameState();
        t.w.random.Script({0});
        PressOn(target);
        EXPECT_EQ(t.w.GameState(), before) << box.name << ", " << press.name;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      });
      box.run(t);
      t.w.errors.messages.clear();  // the box's own, through the Application
      t.w.errors.while_open = t.w.dialogs.while_open = nullptr;
      EXPECT_TRUE(was_open) << box.name;
      EXPECT_FALSE(target->state().disabled) << box.name << ", " << press.name;
      // All is as before: the same press acts again.
      const std::string before = t.w.GameState();
      t.w.random.Script({0});
      PressOn(target);
      EXPECT_NE(t.w.GameState(), before) << box.name << ", " << press.name;
      EXPECT_EQ(t.w.errors.messages, std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace kn::ui::qt
