// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window's side of the keyboard and the pointer: Qt's keys are the model's keys, the
// canvas keeps the keyboard while the model moves the focus over its controls, and the mouse and
// a reader's press meet the model's lock (the keys
// themselves are the model's, tests/game/keys_test.cpp).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <set>

#include "history/history_window.h"
#include "qt_game.h"
#include "ui/presentation.h"
#include "ui/qt/key_map.h"
#include "ui/qt/qt_font_measures.h"
#include "ui/qt/qt_form_window.h"

namespace kn::ui::qt {
namespace {

// Each native key is the model's key it names (ui/keys.h).
TEST(Input, QtsKeysMapToTheModelsKeys) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyPress is;
  };
  const Case cases[] = {
      {Qt::Key_5, Qt::NoModifier, Digit(5)},
      {Qt::Key_7, Qt::KeypadModifier, {Key::kKeypadDigit, 7}},
      {Qt::Key_N, Qt::ControlModifier, Letter('N', kCtrl)},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, Letter('S', kCtrl | kShift)},
      {Qt::Key_F1, Qt::NoModifier, {Key::kFunction, 1}},
      {Qt::Key_F10, Qt::NoModifier, {Key::kFunction, 10}},
      {Qt::Key_Up, Qt::NoModifier, {Key::kUp}},
      {Qt::Key_Right, Qt::AltModifier, {Key::kRight, 0, kAlt}},
      {Qt::Key_Space, Qt::NoModifier, {Key::kSpace}},
      {Qt::Key_Return, Qt::NoModifier, {Key::kEnter}},
      {Qt::Key_Enter, Qt::KeypadModifier, {Key::kEnter}},
      {Qt::Key_Tab, Qt::NoModifier, {Key::kTab}},
      {Qt::Key_Backtab, Qt::ShiftModifier, {Key::kTab, 0, kShift}},
      {Qt::Key_Backtab, Qt::NoModifier, {Key::kTab, 0, kShift}},
      {Qt::Key_Escape, Qt::NoModifier, {Key::kEscape}},
      {Qt::Key_Exclam, Qt::ShiftModifier, {Key::kOther, 0, kShift}},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_TRUE(KeyOf(event).SameChord(c.is)) << c.key << " " << c.modifiers.toInt();
  }
  const QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
  EXPECT_TRUE(KeyOf(held).repeat);
}

// Real keys reach the model through the window's canvas, which keeps the keyboard.
TEST(Input, KeysTheWindowGetsPlayThroughTheModelAndItsFocusIsTheModels) {
  const struct {
    const char* what;
    std::function<void(QtGame&)> keys;
    int cell;
  } cases[] = {
      {"digit 3", [](QtGame& t) { t.Key(Qt::Key_3); }, 3},
      {"keypad 3", [](QtGame& t) { t.Key(Qt::Key_3, Qt::KeypadModifier); }, 9},
      {"Tab from the message panel to cell 2, Space",
       [](QtGame& t) {
         t.FocusOn(t.w.form.game.Inform);
         t.Key(Qt::Key_Tab);
         t.Key(Qt::Key_Tab);
         t.Key(Qt::Key_Space);
       },
       2},
      {"arrows from a clicked cell 1 right and down, keypad Enter",
       [](QtGame& t) {
         t.FocusOn(t.board().Cell(1));
         t.Key(Qt::Key_Right);
         t.Key(Qt::Key_Down);
         t.Key(Qt::Key_Enter, Qt::KeypadModifier);
       },
       5},
  };
  for (const auto& c : cases) {
    QtGame t;
    t.NewGame(2);
    c.keys(t);
    std::string expected(9, '.');
    expected[c.cell - 1] = '0';
    EXPECT_EQ(t.w.Board(), expected) << c.what;
    EXPECT_EQ(t.Focused(), &t.board().Cell(c.cell)) << c.what;
    EXPECT_EQ(QApplication::focusWidget(), &t.canvas()) << c.what;
  }
}

// The mouse and a reader's press go their own ways in, and meet the model's lock as keys do.
TEST(Input, AClickAndAReadersPressPlayOnlyAnOpenBoard) {
  const struct {
    const char* what;
    int cell;
    std::function<void(QtGame&, int)> press;
  } inputs[] = {
      {"a mouse click where the cell lies", 6,
       [](QtGame& t, int cell) { t.Click(t.board().Cell(cell)); }},
      {"a screen reader's press", 8,
       [](QtGame& t, int cell) {
         QAccessibleActionInterface* actions = t.CellNode(cell)->actionInterface();
         ASSERT_NE(actions, nullptr);
         actions->doAction(QAccessibleActionInterface::pressAction());
       }},
  };
  for (const auto& input : inputs) {
    QtGame t;
    t.NewGame(0);  // the computer's turn pending: locked
    input.press(t, input.cell);
    EXPECT_EQ(t.w.Board(), ".........") << input.what << ", locked";
    QtGame open;
    open.NewGame(2);
    input.press(open, input.cell);
    std::string expected(9, '.');
    expected[input.cell - 1] = '0';
    EXPECT_EQ(open.w.Board(), expected) << input.what;
  }
}

TEST(Input, CellsTellReadersTheirNumberWhatTheyHoldAndWhetherTheyArePlayable) {
  QtGame t;
  QAccessibleInterface* cell5 = t.CellNode(5);
  ASSERT_NE(cell5, nullptr);
  EXPECT_EQ(cell5->role(), QAccessible::Button);
  EXPECT_EQ(cell5->text(QAccessible::Name), QString("Клетка 5: пусто"));
  EXPECT_TRUE(cell5->state().disabled);
  EXPECT_TRUE(cell5->state().focusable);

  t.NewGame(2);
  EXPECT_FALSE(cell5->state().disabled);
  t.Key(Qt::Key_5);
  EXPECT_EQ(cell5->text(QAccessible::Name), QString("Клетка 5: нолик"));
  EXPECT_TRUE(cell5->state().disabled);
  t.board().WriteMark(1, "X", clBlue);
  EXPECT_EQ(t.CellNode(1)->text(QAccessible::Name), QString("Клетка 1: крестик"));
  EXPECT_EQ(t.CellNode(9)->text(QAccessible::Name), QString("Клетка 9: пусто"));
}

TEST(Input, TheMessagePanelStatusBarsAndStatisticsSayWhatTheyShow) {
  QtGame t;
  QAccessibleInterface* inform = t.InformNode();
  EXPECT_EQ(inform->text(QAccessible::Name), QString("Новая игра"));
  t.NewGame(2);
  EXPECT_EQ(inform->text(QAccessible::Name), QString("Ваш ход"));
  EXPECT_FALSE(inform->state().disabled);

  QAccessibleInterface* bar1 = t.Node(t.w.form.StatusBar1);
  EXPECT_EQ(bar1->role(), QAccessible::StatusBar);
  // The narrow window shows the first two panels of the lower bar only.
  EXPECT_EQ(bar1->text(QAccessible::Name), QString("Программа загружена, Уровень 1"));
  EXPECT_EQ(t.Node(t.w.form.StatusBar2)->text(QAccessible::Name),
            QString("Разработчик: Дулмеро, [v. 1.2], 0:00:00"));
  t.w.Choose(t.w.form.N9);
  EXPECT_EQ(bar1->text(QAccessible::Name),
            QString("Программа загружена, Уровень 1, Разработчик: Дулмеро, [v. 1.2], 0:00:00"));
  QAccessibleInterface* total = t.Node(t.w.form.statsView.LabelNamed("Label32"));
  EXPECT_EQ(total->text(QAccessible::Name), QString("Всего сыграно игр: 0"));
  QAccessibleInterface* share = t.Node(t.w.form.statsView.ValueLabel(stats::kTotalRows.win_share));
  EXPECT_EQ(share->text(QAccessible::Name), QString("Доля побед: 0 %"));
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

// Alt alone gives the menu bar the keyboard: its arrows walk the titles, not the board.
TEST(Input, TheMenuBarKeepsTheArrowsWhileTheKeyboardIsOnIt) {
  QtGame t;
  t.FocusOn(t.board().Cell(5));
  QTest::keyClick(t.window.get(), Qt::Key_Alt);
  QMenuBar* bar = t.window->menuBar();
  ASSERT_EQ(QApplication::focusWidget(), bar);
  t.Key(Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), t.window->ActionOf(t.w.form.N5));
  t.Key(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), &t.canvas());
  EXPECT_EQ(t.Focused(), &t.board().Cell(5));
}

// The history window's keys are the model's too: Tab walks its widgets in the model's order
// (the list first), and Space presses its button through the model. (Sent to the window
// itself: the offscreen platform leaves the game's window active.)
TEST(Input, TheHistoryWindowsKeysAreTheModelsToo) {
  QtGame t;
  history::HistoryWindow& model = t.w.form.historyWindow;
  OpenWhenShown opener(t.w.app, model.FormHistory, history::HistoryWindow::kMinWidth,
                       history::HistoryWindow::kMinHeight, t.window.get());
  t.w.Choose(t.w.form.N17);
  QtFormWindow* window = opener.Window();
  ASSERT_NE(window, nullptr);
  const auto key = [window](int key) { QTest::keyClick(window, static_cast<Qt::Key>(key)); };
  std::vector<QWidget*> round;
  for (const Control* stop : std::initializer_list<const Control*>{
           &model.ButtonClear, &model.ChartResults, &model.ChartScores, &model.ChartShares,
           &model.GridGames, &model.ComboLevel})
    round.push_back(window->WidgetOf(*stop));
  for (QWidget* next : round) {
    key(Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), next) << next->metaObject()->className();
  }
  key(Qt::Key_Backtab);
  EXPECT_EQ(window->focusWidget(), window->WidgetOf(model.GridGames));
  for (int i = 0; i < 4; ++i) key(Qt::Key_Backtab);
  ASSERT_EQ(window->focusWidget(), window->WidgetOf(model.ButtonClear));
  t.w.errors.answers.push_back(false);  // not cleared
  key(Qt::Key_Space);
  ASSERT_EQ(t.w.errors.messages.size(), 1u);
  EXPECT_EQ(t.w.errors.messages[0].rfind("Очистить историю игр?", 0), 0u);
}

// Where the focus frame of a control runs: around a value's text, at the edge of the rest.
QRect FocusFrame(QtGame& t, const Control& control) {
  if (dynamic_cast<const Label*>(&control) == nullptr) return t.Where(control);
  const Rect text = TextRect(control, DrawnRect(control, QtFontMeasures()), QtFontMeasures());
  return QRect(text.left, text.top, text.width, text.height)
      .adjusted(-kValueFrameReach, -kValueFrameReach, kValueFrameReach, kValueFrameReach);
}

// Tab and Shift+Tab around the whole window, collecting every control the focus lands on.
std::set<const Control*> FocusRound(QtGame& t) {
  std::set<const Control*> seen;
  t.FocusOn(t.w.form.game.Inform);
  for (int key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (int step = 0; step < 40; ++step) {
      t.Key(key);
      const Control* focus = t.Focused();
      if (focus == nullptr) continue;
      seen.insert(focus);
      EXPECT_TRUE(t.Listed(*focus)) << focus->Name() << " is not shown";
      EXPECT_TRUE(t.canvas().rect().contains(FocusFrame(t, *focus)))
          << focus->Name() << " beyond the window's edge";
    }
  }
  return seen;
}

TEST(Input, TheFocusNeverLandsOnAControlThatIsNotShown) {
  QtGame t;
  std::set<const Control*> narrow{&t.w.form.game.Inform};
  for (int cell = 1; cell <= 9; ++cell) narrow.insert(&t.board().Cell(cell));
  EXPECT_EQ(FocusRound(t), narrow);

  // With the statistics shown their values and their two notebooks join the round, the values
  // of the hidden pages never.
  t.w.Choose(t.w.form.N9);
  int tab_bars = 0, values = 0;
  for (const Control* focus : FocusRound(t)) {
    if (narrow.contains(focus)) continue;
    if (dynamic_cast<const TabbedNotebook*>(focus) != nullptr)
      ++tab_bars;
    else if (dynamic_cast<const Label*>(focus) != nullptr)
      ++values;
    else
      ADD_FAILURE() << focus->Name() << " joined the round";
  }
  EXPECT_EQ(tab_bars, 2);
  EXPECT_EQ(values, 12 + 1 + 7);  // the totals, the record of a level, a level's page

  t.w.Choose(t.w.form.N9);
  EXPECT_EQ(FocusRound(t), narrow);
}

}  // namespace
}  // namespace kn::ui::qt
