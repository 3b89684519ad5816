// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way of playing a cell in the real widgets (mouse, keys, a screen reader's press) goes
// through the model's lock, and the keyboard and readers see what the window shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <set>

#include "qt_game.h"

namespace kn::ui::qt {
namespace {

// One way of playing a cell: what the player does, and the cell it aims at.
struct Input {
  const char* name;
  // Cells count from 1, row by row from the top left, so cell 5 is the centre and sits at index 4
  // of a nine-character board string.
  int cell;
  std::function<void(QtGame&)> play;
};

// The table is built once and shared by both tests that loop over it, so a play function must keep
// nothing between calls: all it touches belongs to the QtGame it is given. The key modifier tells
// the two digit rows apart. A plain digit names the cell, while a keypad digit names the place on
// the keypad, whose top row is 7 8 9: keypad 7 is cell 1 and keypad 3 is cell 9.
const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs{
      {"Tab from the message panel to cell 2, Space", 2,
       [](QtGame& t) {
         // The first Tab lands on cell 1, the second on cell 2. The focus check below runs on
         // locked boards too, so a lock must not take cells out of the tab order. If the focus
         // stayed on the panel, Space would start a new game instead.
         t.Inform()->setFocus(Qt::OtherFocusReason);
         t.Key(Qt::Key_Tab);
         t.Key(Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget(), t.CellWidget(2));
         t.Key(Qt::Key_Space);
       }},
      {"digit 3", 3, [](QtGame& t) { t.Key(Qt::Key_3); }},
      {"digit 7", 7, [](QtGame& t) { t.Key(Qt::Key_7); }},
      {"keypad 7 (top left)", 1, [](QtGame& t) { t.Key(Qt::Key_7, Qt::KeypadModifier); }},
      {"keypad 3 (bottom right)", 9, [](QtGame& t) { t.Key(Qt::Key_3, Qt::KeypadModifier); }},
      {"arrows from cell 1 right and down, Enter", 5,
       [](QtGame& t) {
         // Right goes from cell 1 to 2, Down from 2 to 5, one row being three cells.
         t.CellWidget(1)->setFocus(Qt::OtherFocusReason);
         t.Key(Qt::Key_Right);
         t.Key(Qt::Key_Down);
         EXPECT_EQ(QApplication::focusWidget(), t.CellWidget(5));
         t.Key(Qt::Key_Return);
       }},
      {"arrows stop at the edge: up and left from cell 2, keypad Enter", 1,
       [](QtGame& t) {
         // Up has no row above cell 2 and the second Left has no column before cell 1, so both
         // must leave the focus where it is. Wrapping round would end on another cell and mark
         // that one.
         t.CellWidget(2)->setFocus(Qt::OtherFocusReason);
         t.Key(Qt::Key_Up);
         t.Key(Qt::Key_Left);
         t.Key(Qt::Key_Left);
         t.Key(Qt::Key_Enter, Qt::KeypadModifier);
       }},
      {"a screen reader's press on cell 8", 8,
       [](QtGame& t) {
         // This press comes in through the accessibility interface, with no key or mouse event, so
         // the lock has to hold on this path as well. A failed ASSERT here leaves only the lambda,
         // not the calling test.
         QAccessibleActionInterface* actions = t.Accessible(t.CellWidget(8))->actionInterface();
         ASSERT_NE(actions, nullptr);
         actions->doAction(QAccessibleActionInterface::pressAction());
       }},
      {"a mouse click where cell 6 lies", 6,
       [](QtGame& t) {
         const QPoint centre = t.CellWidget(6)->geometry().center();
         // The click goes to whichever widget is on top at that point, as a real one would: the
         // bevel while the board is locked, the cell once it is open. Sending it straight to cell
         // 6 would bypass the bevel.
         QWidget* target = t.window->Client()->childAt(centre);
         QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(t.window->Client(), centre));
       }},
  };
  return inputs;
}

// The board is locked in each of these; how each is reached.
struct LockedState {
  const char* name;
  // Brings a fresh game to the locked state. The test asserts the lock afterwards, so an entry
  // that leaves the board open fails instead of proving nothing.
  std::function<void(QtGame&)> reach;
};

TEST(Input, NoInputPlaysALockedBoard) {
  const LockedState states[] = {
      {"before any game", [](QtGame&) {}},
      {"the computer opens, its turn pending", [](QtGame& t) { t.NewGame(0); }},
      {"the player has moved, the answer pending",
       [](QtGame& t) {
         t.NewGame(2);
         t.w.ClickCell(4);
       }},
      {"after a game the player won",
       [](QtGame& t) {
         t.NewGame(2);
         // Noughts hold cells 4 and 5, so the click on cell 6 completes the middle row and wins.
         t.w.SetBoard("XX.00..X.");
         t.w.ClickCell(6);
         t.w.Advance(250);
         ASSERT_EQ(t.w.form.game.Inform.Caption(), "Вы выиграли!");
       }},
  };
  for (const LockedState& state : states) {
    for (const Input& input : Inputs()) {
      // Each pair of state and input gets its own game, since an input moves the focus and could
      // otherwise affect the next one.
      QtGame t;
      state.reach(t);
      ASSERT_TRUE(t.board().Locked()) << state.name;
      const std::string before = t.State();
      // Read before the input, because a locked cell may already hold a nought: after the won game
      // cells 5 and 6 do, and the check further down would wrongly blame the input.
      const bool aimed_at_empty = t.w.Cell(input.cell).empty();
      input.play(t);
      EXPECT_EQ(t.State(), before) << state.name << ": " << input.name;
      // Nor is the input kept for the moment the board opens again.
      t.w.Advance(1000);
      if (aimed_at_empty) {
        // The computer may have taken the cell with its own mark by now, so the check asks only
        // that no nought is there, not that the cell is still empty.
        EXPECT_NE(t.w.Cell(input.cell), "0") << state.name << ": " << input.name;
      }
      EXPECT_EQ(t.w.errors.messages, std::vector<std::string>{}) << input.name;
    }
  }
}

TEST(Input, EachInputPlaysExactlyOneNoughtOnAnOpenBoard) {
  for (const Input& input : Inputs()) {
    QtGame t;
    t.NewGame(2);
    ASSERT_FALSE(t.board().Locked());
    input.play(t);
    std::string expected(9, '.');
    // For cell 6 this gives ".....0...": a mark on a wrong cell or a second mark both fail the
    // comparison.
    expected[input.cell - 1] = '0';
    EXPECT_EQ(t.w.Board(), expected) << input.name;
    EXPECT_EQ(t.w.form.game.Chislo(), 1) << input.name;
    // The answer on level 1 is waiting but has not run, as the test never advances the clock. That
    // is why the board holds the nought alone.
    EXPECT_TRUE(t.w.form.game.Slojnost(1).Enabled()) << input.name;
    // The same input again meets the board locked for the computer's turn.
    input.play(t);
    EXPECT_EQ(t.w.Board(), expected) << input.name << ", again";
  }
}

TEST(Input, TheMessagePanelTakesTheFocusAndStartsANewGameOnAPlainSpaceOrEnterOnly) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool starts;
  };
  const Case cases[] = {
      {Qt::Key_Space, Qt::NoModifier, true},
      {Qt::Key_Return, Qt::NoModifier, true},
      {Qt::Key_Enter, Qt::KeypadModifier, true},
      {Qt::Key_Return, Qt::ControlModifier, false},
      {Qt::Key_Space, Qt::ShiftModifier, false},
      {Qt::Key_Return, Qt::AltModifier, false},
      {Qt::Key_Space, Qt::ControlModifier, false},
      {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, false},
  };
  for (const Case& c : cases) {
    QtGame t;
    t.Inform()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), t.Inform());
    // Scripted before the key, so that a game which does start gives the player the first move and
    // the caption is known. Where no game may start, the caption stays empty and N4 stays enabled.
    t.w.random.Script({2});
    t.Key(c.key, c.modifiers);
    EXPECT_EQ(t.w.form.game.Inform.Caption(), c.starts ? "Ваш ход" : "")
        << c.key << " " << c.modifiers.toInt();
    EXPECT_EQ(t.w.form.N4.Enabled(), !c.starts) << c.key << " " << c.modifiers.toInt();
  }
}

TEST(Input, CellsTellReadersTheirNumberWhatTheyHoldAndWhetherTheyArePlayable) {
  QtGame t;
  QAccessibleInterface* cell5 = t.Accessible(t.CellWidget(5));
  ASSERT_NE(cell5, nullptr);
  EXPECT_EQ(cell5->role(), QAccessible::Button);
  EXPECT_EQ(cell5->text(QAccessible::Name), QString("Клетка 5: пусто"));
  // Before a game the cell is disabled yet focusable: a reader can still walk the board and hear
  // what each cell holds.
  EXPECT_TRUE(cell5->state().disabled);
  EXPECT_TRUE(cell5->state().focusable);

  t.NewGame(2);
  EXPECT_FALSE(cell5->state().disabled);
  t.Key(Qt::Key_5);
  EXPECT_EQ(cell5->text(QAccessible::Name), QString("Клетка 5: нолик"));
  EXPECT_TRUE(cell5->state().disabled);
  // Writes the cross straight into the model, so the name is checked without depending on where
  // the computer would move.
  t.board().WriteMark(1, "X", clBlue);
  EXPECT_EQ(t.Accessible(t.CellWidget(1))->text(QAccessible::Name), QString("Клетка 1: крестик"));
  EXPECT_EQ(t.Accessible(t.CellWidget(9))->text(QAccessible::Name), QString("Клетка 9: пусто"));
}

TEST(Input, TheMessagePanelStatusBarsAndStatisticsSayWhatTheyShow) {
  QtGame t;
  QAccessibleInterface* inform = t.Accessible(t.Inform());
  EXPECT_EQ(inform->text(QAccessible::Name), QString("Новая игра"));
  t.NewGame(2);
  EXPECT_EQ(inform->text(QAccessible::Name), QString("Ваш ход"));
  EXPECT_FALSE(inform->state().disabled);

  QAccessibleInterface* bar1 = t.Accessible(t.window->WidgetOf(t.w.form.StatusBar1));
  EXPECT_EQ(bar1->role(), QAccessible::StatusBar);
  // The narrow window shows the first two panels of the lower bar only.
  EXPECT_EQ(bar1->text(QAccessible::Name), QString("Программа загружена, Уровень 1"));
  EXPECT_EQ(t.Accessible(t.window->WidgetOf(t.w.form.StatusBar2))->text(QAccessible::Name),
            QString("Разработчик: Дулмеро, [v. 1.2], 0:00:00"));
  t.w.Choose(t.w.form.N9);
  // The same interface now names all five panels: the two it had and the three that the other bar
  // showed in the narrow window.
  EXPECT_EQ(bar1->text(QAccessible::Name),
            QString("Программа загружена, Уровень 1, Разработчик: Дулмеро, [v. 1.2], 0:00:00"));
  QWidget* total = t.window->WidgetOf(t.w.form.statsView.LabelNamed("Label32"));
  EXPECT_EQ(t.Accessible(total)->text(QAccessible::Name), QString("Всего сыграно игр: 0"));
  // With no games played the share must still read as 0 %.
  QWidget* share = t.window->WidgetOf(t.w.form.statsView.ValueLabel(stats::kTotalRows.win_share));
  EXPECT_EQ(t.Accessible(share)->text(QAccessible::Name), QString("Доля побед: 0 %"));
}

TEST(Input, CommandsKeepTheirCaptionsAndShowTheirShortcutsBeside) {
  QtGame t;
  app::TForm1& f = t.w.form;
  const std::pair<MenuItem*, const char*> commands[] = {
      {&f.N2, "Ctrl+N"}, {&f.N12, "Ctrl+O"}, {&f.N15, "Ctrl+S"}, {&f.N10, "Ctrl+Shift+S"},
      {&f.N3, "Ctrl+Q"}, {&f.N6, ""},        {&f.N11, ""}};
  for (const auto& [item, keys] : commands) {
    QAction* action = t.window->ActionOf(*item);
    EXPECT_EQ(action->text(), QString::fromStdString(item->Caption()));
    // PortableText gives the key names in English whatever the locale, and the tests run under the
    // Russian one.
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QString(keys))
        << item->Caption();
  }
  t.w.random.Script({2});
  t.Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(t.w.form.game.Inform.Caption(), "Ваш ход");
}

TEST(Input, F10OpensTheFirstMenu) {
  QtGame t;
  t.Key(Qt::Key_F10);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->menuAction(), t.window->ActionOf(t.w.form.N1));
  // All the tests share one application object, so a menu left open would still be taking the
  // input in the next test.
  popup->close();
}

// Tab and Shift+Tab around the whole window, collecting every widget the focus lands on.
std::set<QWidget*> FocusRound(QtGame& t) {
  std::set<QWidget*> seen;
  t.Inform()->setFocus(Qt::OtherFocusReason);
  for (int key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    // Forty steps are more than one full round: the narrow window has 10 stops, and the wide one
    // 10 + 2 + 20 = 32. Repeats vanish in the set. New stops beyond 40 would need a higher limit.
    for (int step = 0; step < 40; ++step) {
      t.Key(key);
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr) continue;
      seen.insert(focus);
      // Visibility alone is not enough, since a widget placed past the narrow window's edge can
      // still count as visible. Its rectangle is therefore mapped into the client area and must
      // lie wholly inside.
      const QRect inside = QRect(focus->mapTo(t.window->Client(), QPoint()), focus->size());
      EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
      EXPECT_TRUE(t.window->Client()->rect().contains(inside))
          << focus->metaObject()->className() << " beyond the window's edge";
    }
  }
  return seen;
}

TEST(Input, TheFocusNeverLandsOnAControlThatIsNotShown) {
  QtGame t;
  std::set<QWidget*> narrow{t.Inform()};
  for (int cell = 1; cell <= 9; ++cell) narrow.insert(t.CellWidget(cell));
  EXPECT_EQ(FocusRound(t), narrow);

  // With the statistics shown their values and their two notebooks join the round, the values
  // of the hidden pages never.
  t.w.Choose(t.w.form.N9);
  int tab_bars = 0, values = 0;
  for (QWidget* focus : FocusRound(t)) {
    if (narrow.contains(focus)) continue;
    if (dynamic_cast<QTabBar*>(focus) != nullptr)
      ++tab_bars;
    else if (dynamic_cast<QLabel*>(focus) != nullptr)
      ++values;
    else
      ADD_FAILURE() << focus->metaObject()->className() << " joined the round";
  }
  EXPECT_EQ(tab_bars, 2);
  EXPECT_EQ(values, 12 + 1 + 7);  // the totals, the record of a level, a level's page

  // Hiding the statistics must take their widgets out of the round again, leaving just the panel
  // and the nine cells.
  t.w.Choose(t.w.form.N9);
  EXPECT_EQ(FocusRound(t), narrow);
}

}  // namespace
}  // namespace kn::ui::qt
