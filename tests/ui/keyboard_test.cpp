// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard and the pointer of a window as the model decides them, whatever skin shows it:
// each key that plays a control goes through the model's click entry, so a locked board
// ignores it, and the focus goes where Tab, the arrows and the pointer take it.
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/board_form.h"
#include "ui/input_controls.h"
#include "ui/pointer.h"

namespace kn::ui {
namespace {

constexpr KeyPress kTab{Key::kTab}, kBacktab{Key::kTab, 0, kShift}, kSpace{Key::kSpace},
    kEnter{Key::kEnter}, kUp{Key::kUp}, kDown{Key::kDown}, kLeft{Key::kLeft}, kRight{Key::kRight};

KeyPress Keypad(int digit) {
  return {Key::kKeypadDigit, digit};
}

// The board with its keyboard.
struct Board : test::BoardForm {
  void Keys(std::initializer_list<KeyPress> keys) {
    for (const KeyPress& key : keys) keyboard.KeyDown(key);
  }
  std::string FocusName() const {
    return keyboard.Focus() != nullptr ? keyboard.Focus()->Name() : "(none)";
  }
  Keyboard keyboard{form, app};
};

TEST(Keyboard, EachKeyPlaysTheControlItAimsAtUnlessTheModelLocksIt) {
  struct Case {
    const char* what;
    std::initializer_list<KeyPress> keys;
    const char* plays;  // nothing for none
  };
  const Case cases[] = {
      {"Tab from the message panel to cell 2, Space", {kTab, kTab, kSpace}, "cell 2"},
      {"Shift+Tab from the message panel round to cell 9, Enter", {kBacktab, kEnter}, "cell 9"},
      {"Space on the message panel", {kSpace}, "message"},
      {"digit 3", {Digit(3)}, "cell 3"},
      {"digit 7", {Digit(7)}, "cell 7"},
      {"keypad 7 (top left)", {Keypad(7)}, "cell 1"},
      {"keypad 3 (bottom right)", {Keypad(3)}, "cell 9"},
      {"arrows from cell 1 right and down, Enter", {kTab, kRight, kDown, kEnter}, "cell 5"},
      {"arrows stop at the edge: up and left from cell 2, Enter",
       {kTab, kTab, kUp, kLeft, kLeft, kEnter},
       "cell 1"},
      {"arrows on the message panel move nothing", {kDown, kRight, kEnter}, "message"},
      {"digit 0 and keypad 0 play nothing", {Digit(0), Keypad(0)}, nullptr},
      {"Space held down plays once", {{Key::kSpace, 0, kNoModifier, true}}, nullptr},
      {"Ctrl+Space on the message panel", {{Key::kSpace, 0, kCtrl}}, nullptr},
      {"Shift+Enter on the message panel", {{Key::kEnter, 0, kShift}}, nullptr},
      {"Ctrl+5", {Digit(5, kCtrl)}, nullptr},
      {"Alt+5", {Digit(5, kAlt)}, nullptr},
      {"Shift+5", {Digit(5, kShift)}, nullptr},
      {"Ctrl+Tab moves no focus", {{Key::kTab, 0, kCtrl}, kSpace}, "message"},
  };
  for (const bool locked : {false, true}) {
    for (const Case& c : cases) {
      Board board;
      if (locked) board.form.BringToFront(board.cover);
      board.Keys(c.keys);
      std::vector<std::string> expected;
      // The bevel locks the board, not the message panel above it.
      if (c.plays != nullptr && (!locked || std::string(c.plays) == "message"))
        expected.push_back(c.plays);
      EXPECT_EQ(board.clicks, expected) << c.what << (locked ? ", locked" : "");
    }
  }
}

TEST(Keyboard, KeysTheWindowHasNoUseForAreLeftToTheSystem) {
  Board board;
  for (const KeyPress& key :
       {KeyPress{Key::kOther}, Letter('N'), Letter('N', kCtrl), KeyPress{Key::kFunction, 10},
        KeyPress{Key::kEscape}, kDown, Digit(4, kAlt)})
    EXPECT_EQ(board.keyboard.KeyDown(key), KeyOutcome::kNotMine)
        << static_cast<int>(key.key) << " " << key.number << " " << key.modifiers;
  EXPECT_EQ(board.keyboard.KeyDown(Digit(4)), KeyOutcome::kTaken);
  EXPECT_EQ(board.keyboard.KeyDown(kTab), KeyOutcome::kTaken);
}

// The frame shows where the keyboard is, once a key moved the focus: a mouse player, whose
// presses move the focus too, never sees it.
TEST(Keyboard, TheFocusFrameShowsOnceAKeyMovedTheFocus) {
  Board board;
  EXPECT_EQ(board.keyboard.Focus(), &board.message);  // the first stop, as a first button
  EXPECT_EQ(board.keyboard.Framed(), nullptr);
  board.keyboard.Pressed(board.cells[4].get());
  EXPECT_EQ(board.keyboard.Focus(), board.cells[4].get());
  EXPECT_EQ(board.keyboard.Framed(), nullptr);
  board.Keys({kRight});
  EXPECT_EQ(board.keyboard.Framed(), board.cells[5].get());
  board.Keys({Digit(9)});
  EXPECT_EQ(board.keyboard.Framed(), board.cells[8].get());
  // A press on what takes no focus leaves it where it was.
  board.keyboard.Pressed(&board.cover);
  EXPECT_EQ(board.keyboard.Framed(), board.cells[8].get());
}

TEST(Keyboard, TabVisitsTheShownControlsInTheModelsOrderAndStartsAgainFromAFocusThatLeftIt) {
  Board board;
  board.cells[4]->SetVisible(false);
  board.cells[8]->SetBounds({300, 0, 50, 40});  // beyond the window's edge
  std::vector<std::string> names;
  for (const Control* stop : Keyboard::TabOrder(board.form)) names.push_back(stop->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Inform", "cell 1", "cell 2", "cell 3", "cell 4",
                                             "cell 6", "cell 7", "cell 8"}));
  board.Keys({Digit(4)});
  board.cells[3]->SetVisible(false);
  board.Keys({kTab});
  EXPECT_EQ(board.FocusName(), "Inform");
  board.Keys({Digit(2)});
  board.cells[1]->SetVisible(false);
  board.Keys({kBacktab});
  EXPECT_EQ(board.FocusName(), "cell 8");
}

// A notebook of three pages, each with a value, beside a value of its own and a button.
struct Notebooks {
  Notebooks() {
    form.Add(total);
    total.SetTabStop(true);
    form.Add(notebook);
    for (int i = 0; i < 3; ++i) {
      pages[i] =
          std::make_unique<NotebookPage>("page " + std::to_string(i + 1), Rect{0, 0, 200, 80});
      values[i] = std::make_unique<Label>("value " + std::to_string(i + 1), Rect{5, 5, 50, 13});
      values[i]->SetTabStop(true);
      pages[i]->Add(*values[i]);
      notebook.Add(*pages[i]);
    }
    form.Add(plain);  // takes no focus: no click, no Tab stop
    form.Add(clear);
    keyboard = std::make_unique<Keyboard>(form, harness.app);
  }
  std::vector<std::string> Round() {
    std::vector<std::string> names;
    for (const Control* stop : Keyboard::TabOrder(form)) names.push_back(stop->Name());
    return names;
  }

  test::AppHarness harness;
  Form form{"Form1", 300, 200};
  Label total{"total", {5, 5, 60, 13}};
  TabbedNotebook notebook{"notebook", {5, 30, 200, 100}};
  std::unique_ptr<NotebookPage> pages[3];
  std::unique_ptr<Label> values[3];
  Label plain{"plain", {5, 140, 60, 13}};
  Button clear{"clear", {100, 140, 80, 25}};
  std::unique_ptr<Keyboard> keyboard;
};

TEST(Keyboard, ANotebookIsAStopAtItsTabsBeforeTheValuesOfThePageItShows) {
  Notebooks t;
  EXPECT_EQ(t.Round(), (std::vector<std::string>{"total", "notebook", "value 1", "clear"}));
  t.notebook.SetPageIndex(2);
  EXPECT_EQ(t.Round(), (std::vector<std::string>{"total", "notebook", "value 3", "clear"}));
}

// On a notebook's tabs Left and Right turn its pages one by one, no further than the first and
// the last, through the model; a reader is on the tab of the page shown.
TEST(Keyboard, OnANotebooksTabsTheArrowsTurnItsPagesAndAReaderIsOnTheTabShown) {
  Notebooks t;
  int turned = 0;
  t.notebook.OnChange = [&turned] { ++turned; };
  t.keyboard->KeyDown(kTab);  // from the value before it
  ASSERT_EQ(t.keyboard->Focus(), &t.notebook);
  const struct {
    KeyPress key;
    int page;
  } steps[] = {{kLeft, 0}, {kRight, 1}, {kRight, 2}, {kRight, 2}, {kLeft, 1}};
  for (const auto& step : steps) {
    EXPECT_EQ(t.keyboard->KeyDown(step.key), KeyOutcome::kTaken);
    EXPECT_EQ(t.notebook.PageIndex(), step.page);
    EXPECT_EQ(t.keyboard->ReaderFocus(), t.pages[step.page].get());
    EXPECT_EQ(t.keyboard->Framed(), &t.notebook);
  }
  EXPECT_EQ(turned, 3);
  t.keyboard->KeyDown(kTab);
  EXPECT_EQ(t.keyboard->Focus(), t.values[1].get());
  // A value is no button: Space and Enter leave it to the system.
  EXPECT_EQ(t.keyboard->KeyDown(kSpace), KeyOutcome::kNotMine);
}

TEST(Keyboard, EscapeHidesAWindowThatItClosesAndNoOther) {
  Notebooks t;
  EXPECT_EQ(t.keyboard->KeyDown({Key::kEscape}), KeyOutcome::kNotMine);
  EXPECT_TRUE(t.form.Visible());
  t.form.SetEscapeHides(true);
  EXPECT_EQ(t.keyboard->KeyDown({Key::kEscape, 0, kCtrl}), KeyOutcome::kNotMine);
  EXPECT_EQ(t.keyboard->KeyDown({Key::kEscape}), KeyOutcome::kTaken);
  EXPECT_FALSE(t.form.Visible());
}

// A menu: its items' keys choose them wherever the focus is, while the item and its menus are
// enabled; F10 opens the menu, which only the skin can do.
struct Menus : Board {
  Menus() {
    form.MainMenu().Add(system);
    form.MainMenu().Add(options);
    system.Add(new_game);
    system.Add(save);
    system.Add(save_as);
    options.Add(sub);
    sub.Add(help);
    new_game.SetShortCut("Ctrl+N");
    save.SetShortCut("Ctrl+S");
    save_as.SetShortCut("Ctrl+Shift+S");
    help.SetShortCut("F1");
    for (MenuItem* item : {&new_game, &save, &save_as, &help})
      item->OnClick = [this, item] { clicks.push_back(item->Name()); };
  }
  MenuItem system{"N1", "Система"}, new_game{"N2", "Новая игра"}, save{"N15", "Сохранить"},
      save_as{"N10", "Сохранить как"}, options{"N5", "Параметры"}, sub{"N14", "?"},
      help{"N18", "Справка"};
};

TEST(Keyboard, AnItemsKeyChoosesItWhileItAndItsMenusAreEnabled) {
  struct Case {
    const char* what;
    std::function<void(Menus&)> before;
    KeyPress key;
    std::vector<std::string> chosen;
  };
  const Case cases[] = {
      {"Ctrl+N", [](Menus&) {}, Letter('N', kCtrl), {"N2"}},
      {"Ctrl+S", [](Menus&) {}, Letter('S', kCtrl), {"N15"}},
      {"Ctrl+Shift+S", [](Menus&) {}, Letter('S', kCtrl | kShift), {"N10"}},
      {"F1 in a submenu", [](Menus&) {}, {Key::kFunction, 1}, {"N18"}},
      {"Ctrl+N on a cell", [](Menus& m) { m.Keys({Digit(5)}); }, Letter('N', kCtrl), {"N2"}},
      {"Ctrl+N disabled", [](Menus& m) { m.new_game.SetEnabled(false); }, Letter('N', kCtrl), {}},
      {"F1 in a disabled menu",
       [](Menus& m) { m.options.SetEnabled(false); },
       {Key::kFunction, 1},
       {}},
      {"Alt+N is no item's", [](Menus&) {}, Letter('N', kAlt), {}},
  };
  for (const Case& c : cases) {
    Menus menus;
    c.before(menus);
    menus.clicks.clear();
    menus.keyboard.KeyDown(c.key);
    EXPECT_EQ(menus.clicks, c.chosen) << c.what;
  }
  Menus menus;
  EXPECT_EQ(menus.keyboard.KeyDown({Key::kFunction, 10}), KeyOutcome::kOpenMenu);
  EXPECT_EQ(menus.keyboard.KeyDown({Key::kFunction, 10, kShift}), KeyOutcome::kNotMine);
}

TEST(Keyboard, AShortcutsTextNamesItsChordOrNothing) {
  struct Case {
    const char* text;
    bool known;
    KeyPress chord;
  };
  const Case cases[] = {
      {"Ctrl+N", true, Letter('N', kCtrl)},
      {"Ctrl+Shift+S", true, Letter('S', kCtrl | kShift)},
      {"Alt+F4", true, {Key::kFunction, 4, kAlt}},
      {"F2", true, {Key::kFunction, 2}},
      {"F12", true, {Key::kFunction, 12}},
      {"Ctrl+1", true, Digit(1, kCtrl)},
      {"", false, {}},
      {"Ctrl+", false, {}},
      {"Hyper+N", false, {}},
      {"F0", false, {}},
      {"F25", false, {}},
      {"Ctrl+NN", false, {}},
      {"n", false, {}},
  };
  for (const Case& c : cases) {
    const std::optional<KeyPress> chord = ParseShortcut(c.text);
    ASSERT_EQ(chord.has_value(), c.known) << c.text;
    if (chord) {
      EXPECT_TRUE(chord->SameChord(c.chord)) << c.text;
    }
  }
}

}  // namespace
}  // namespace kn::ui
