// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys as the keyboard sends them, through Windows' input queue, into the game's window: they
// are the model's keys, which decide (tests/ui/keyboard_test.cpp), the focus frame is drawn
// where the model's focus is, and a reader's focus goes with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/board_form.h"
#include "support/test_window.h"
#include "ui/application.h"
#include "ui/win32/form_window.h"
#include "ui/win32/key_map.h"
#include "win32/accessible_reader.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::Press;
using test::Pump;

// The board in a real window, in front.
struct Board : test::BoardForm {
  Board() {
    window->Show();
    SetForegroundWindow(window->Handle());
    Pump();
  }
  COLORREF Pixel(int x, int y) const {
    const HDC dc = GetDC(window->Handle());
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window->Handle(), dc);
    return color;
  }
  // Whether a cell shows the focus frame: the highlight colour 5 px in from its left edge.
  bool Framed(int cell) const {
    const Rect& b = cells[cell - 1]->Bounds();
    return Pixel(b.left + 5, b.top + b.height / 2) == GetSysColor(COLOR_HIGHLIGHT);
  }

  std::unique_ptr<FormWindow> window = std::make_unique<FormWindow>(app, form);
};

// Each key Windows sends is the model's key it names (ui/keys.h).
TEST(Keyboard, WindowsKeysMapToTheModelsKeys) {
  struct Case {
    WPARAM key;
    unsigned modifiers;
    KeyPress is;
  };
  const Case cases[] = {
      {'5', kNoModifier, Digit(5)},
      {VK_NUMPAD7, kNoModifier, {Key::kKeypadDigit, 7}},
      {'N', kCtrl, Letter('N', kCtrl)},
      {'S', kCtrl | kShift, Letter('S', kCtrl | kShift)},
      {VK_F1, kNoModifier, {Key::kFunction, 1}},
      {VK_F10, kNoModifier, {Key::kFunction, 10}},
      {VK_UP, kNoModifier, {Key::kUp}},
      {VK_RIGHT, kAlt, {Key::kRight, 0, kAlt}},
      {VK_SPACE, kNoModifier, {Key::kSpace}},
      {VK_RETURN, kNoModifier, {Key::kEnter}},
      {VK_TAB, kShift, {Key::kTab, 0, kShift}},
      {VK_ESCAPE, kNoModifier, {Key::kEscape}},
      {VK_OEM_PLUS, kNoModifier, {Key::kOther}},
  };
  for (const Case& c : cases) EXPECT_TRUE(KeyOf(c.key, 1, c.modifiers).SameChord(c.is)) << c.key;
  EXPECT_FALSE(KeyOf(VK_SPACE, 1, kNoModifier).repeat);
  EXPECT_TRUE(KeyOf(VK_SPACE, 1 | (1 << 30), kNoModifier).repeat);  // the key was down already
}

// Keys as the keyboard sends them reach the model with the modifiers held, the keypad's Enter
// and Alt's keys (WM_SYSKEYDOWN) too; the model decides (tests/ui/keyboard_test.cpp).
TEST(Keyboard, KeysThroughWindowsInputQueuePlayThroughTheModel) {
  struct Case {
    const char* what;
    std::function<void()> keys;
    const char* plays;  // nothing for none
  };
  const Case cases[] = {
      {"Tab from the message panel to cell 2, Space",
       [] {
         Press({VK_TAB});
         Press({VK_TAB});
         Press({VK_SPACE});
       },
       "cell 2"},
      {"Shift+Tab from the message panel round to cell 9, the keypad's Enter",
       [] {
         Press({VK_SHIFT, VK_TAB});
         Press({VK_RETURN}, KEYEVENTF_EXTENDEDKEY);
       },
       "cell 9"},
      {"keypad 7 (top left)", [] { Press({VK_NUMPAD7}); }, "cell 1"},
      {"Ctrl+Space on the message panel",
       [] {
         Press({VK_CONTROL, VK_SPACE});
       },
       nullptr},
      {"Alt+5",
       [] {
         Press({VK_MENU, '5'});
       },
       nullptr},
  };
  for (const bool locked : {false, true}) {
    for (const Case& c : cases) {
      Board board;
      ASSERT_EQ(GetForegroundWindow(), board.window->Handle());
      if (locked) board.form.BringToFront(board.cover);
      c.keys();
      std::vector<std::string> expected;
      if (c.plays != nullptr && !locked) expected.push_back(c.plays);
      EXPECT_EQ(board.clicks, expected) << c.what << (locked ? ", locked" : "");
    }
  }
}

TEST(Keyboard, TheFocusFrameShowsOnceTheKeyboardMovedTheFocus) {
  Board board;
  for (int cell = 1; cell <= 9; ++cell) EXPECT_FALSE(board.Framed(cell)) << cell;
  Press({VK_TAB});
  EXPECT_TRUE(board.Framed(1));
  Press({VK_RIGHT});
  EXPECT_FALSE(board.Framed(1));
  EXPECT_TRUE(board.Framed(2));
  Press({'9'});
  EXPECT_FALSE(board.Framed(2));
  EXPECT_TRUE(board.Framed(9));
}

// What a reader hears of the object with the focus, and whether the focus frame is drawn
// around it: the highlight colour halfway down, from 3 px left of its text (a value's frame)
// to its right edge (a tab's, inside the tab).
struct Heard {
  std::string name;
  bool framed = false;
  friend bool operator==(const Heard&, const Heard&) = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& heard) {
  return out << heard.name << (heard.framed ? " [framed]" : "");
}

Heard HeardAtTheFocus(IAccessible* client, HWND window) {
  VARIANT focus;
  if (client->get_accFocus(&focus) != S_OK || focus.vt != VT_DISPATCH) return {"(no object)"};
  const test::Accessible object = test::Hold(focus.pdispVal);
  long left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, test::ChildId(CHILDID_SELF));
  const HDC dc = GetDC(window);
  bool framed = false;
  for (POINT at{left - 3, top + height / 2}; at.x < left + width; ++at.x) {
    POINT client = at;
    ScreenToClient(window, &client);
    framed |= GetPixel(dc, client.x, client.y) == GetSysColor(COLOR_HIGHLIGHT);
  }
  ReleaseDC(window, dc);
  return {test::Name(object.get()), framed};
}

// The game's whole window, widened to show the statistics, with the keyboard in it.
struct WideWindow {
  WideWindow() {
    game.Create();
    game.Choose(game.form.N9);
    window.Show();
    SetForegroundWindow(window.Handle());
    Pump();
  }
  Heard AtTheFocus() const { return HeardAtTheFocus(client.get(), window.Handle()); }

  test::TestWindow game;
  FormWindow window{game.app, game.form.Form1};
  const test::Accessible client = test::ObjectOf(window.Handle(), OBJID_CLIENT);
};
constexpr int kBoardStops = 9;    // the nine cells after the message panel
constexpr int kTotalsStops = 12;  // the values of "Общая статистика:"

// After the message panel and the board, Tab stops at each value of the totals, then at each
// notebook's tabs and the values of its shown page, in the model's order as on Linux, frames
// it, and a reader's focus is on it by its caption, or by its notebook and tab. Round the end
// Tab goes back to the start, and Shift+Tab from the start to the last value.
TEST(Keyboard, TabStopsAtEachValueAndNotebookOfTheWideWindowFramedAndAReaderHearsIt) {
  WideWindow wide;
  ASSERT_NE(wide.client, nullptr);
  std::vector<Heard> values;
  for (const char* name :
       {"Дата первой игры: 00.00.0000", "Дата последней игры: 00.00.0000",
        "Мин. время игры: 00:00:00", "Макс. время игры: 00:00:00", "Средний балл: 0",
        "Всего сыграно игр: 0", "Всего побед: 0", "Всего поражений: 0", "Всего ничьих: 0",
        "Доля побед: 0 %", "Доля поражений: 0 %", "Доля ничьих: 0 %",
        // each notebook's tabs, then the values of its shown page
        "Рекорды, Уровень 1", "Рекорд: 0", "Статистика по уровням, Уровень 1",
        "Всего сыграно в уровне 1: 0", "Побед: 0", "Поражений: 0", "Ничьих: 0", "Доля побед: 0 %",
        "Доля поражений: 0 %", "Доля ничьих: 0 %"})
    values.push_back({name, true});
  const Heard start = wide.AtTheFocus();
  EXPECT_EQ(start.name, "Новая игра");  // the message panel, the first stop
  for (int i = 0; i < kBoardStops; ++i) Press({VK_TAB});
  std::vector<Heard> heard;
  for (std::size_t i = 0; i < values.size(); ++i) {
    Press({VK_TAB});
    heard.push_back(wide.AtTheFocus());
  }
  EXPECT_EQ(heard, values);
  Press({VK_TAB});
  EXPECT_EQ(wide.AtTheFocus().name, start.name);
  Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(wide.AtTheFocus(), values.back());
}

// On a notebook's tabs the arrows turn its pages one by one, no further than the first and
// the last, and a reader's focus goes with the tab shown; Tab then goes on to that page's value.
TEST(Keyboard, OnANotebooksTabsTheArrowsTurnItsPagesAndAReadersFocusFollows) {
  WideWindow wide;
  ASSERT_NE(wide.client, nullptr);
  for (int i = 0; i <= kBoardStops + kTotalsStops; ++i) Press({VK_TAB});
  ASSERT_EQ(wide.AtTheFocus().name, "Рекорды, Уровень 1");
  const auto& records =
      dynamic_cast<const TabbedNotebook&>(*wide.game.form.Form1.FindComponent("TabbedNotebook1"));
  const struct {
    WORD key;
    int page;
  } steps[] = {{VK_LEFT, 0},  {VK_RIGHT, 1}, {VK_RIGHT, 2},
               {VK_RIGHT, 3}, {VK_RIGHT, 3}, {VK_LEFT, 2}};
  for (const auto& step : steps) {
    Press({step.key});
    const std::string tab = "Уровень " + std::to_string(step.page + 1);
    EXPECT_EQ(records.PageIndex(), step.page) << tab;
    EXPECT_EQ(wide.AtTheFocus(), (Heard{"Рекорды, " + tab, true}));
  }
  Press({VK_TAB});
  EXPECT_EQ(wide.AtTheFocus(), (Heard{"Рекорд: 0", true}));
}

}  // namespace
}  // namespace kn::ui::win32
