// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/form_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::ChangeDpi;
using test::Pump;

// A small form of the model's controls and menu, shown as a real window->
struct FormWindowTest : ::testing::Test {
  FormWindowTest() {
    form.SetCaption("Крестики-нолики");
    for (Control* control : std::initializer_list<Control*>{&cover, &cell, &message})
      form.Add(*control);
    form.Add(status);
    form.Dock(status);
    cell.SetOnClick([this] { clicks.push_back("cell"); });
    message.SetOnClick([this] { clicks.push_back("message"); });
    form.MainMenu().Add(game);
    game.Add(new_game);
    game.Add(separator);
    game.Add(quit);
    form.MainMenu().Add(options);
    options.Add(sound);
    new_game.SetShortCut("Ctrl+N");
    new_game.OnClick = [this] { clicks.push_back("new game"); };
    sound.OnClick = [this] { clicks.push_back("sound"); };
    window = std::make_unique<FormWindow>(app, form);
    window->Show();
    Pump();
  }

  void ClickAt(int x, int y) { test::ClickAt(window->Handle(), x, y); }
  void ClickCentre(const Control& control) {
    const Rect& b = control.Bounds();
    ClickAt(b.left + b.width / 2, b.top + b.height / 2);
  }
  UINT MenuState(const MenuItem& item) {
    return GetMenuState(GetMenu(window->Handle()), window->Menu().CommandOf(item), MF_BYCOMMAND);
  }
  void Choose(const MenuItem& item) {
    SendMessageW(window->Handle(), WM_COMMAND, window->Menu().CommandOf(item), 0);
  }
  std::wstring Title() {
    wchar_t title[128] = L"";
    GetWindowTextW(window->Handle(), title, 128);
    return title;
  }
  SIZE ClientSize() {
    RECT client;
    GetClientRect(window->Handle(), &client);
    return {client.right, client.bottom};
  }

  test::WindowHarness harness;
  Application& app = harness.app;
  Form form{"Form1", 240, 160};
  Bevel cover{"Bevel1", {0, 0, 240, 100}};
  SpeedButton cell{"btnX1Y1", {20, 20, 50, 50}};
  Panel message{"Panel1", {100, 20, 120, 30}};
  StatusBar status{"StatusBar1", {{"Ход игрока", 100}, {"0:00:00", 60}}};
  MenuItem game{"N1", "Игра"}, new_game{"N2", "Новая игра"}, separator{"N11", "-"},
      quit{"N3", "Выход"}, options{"N5", "Параметры"}, sound{"N6", "Звук"};
  std::vector<std::string> clicks;
  // Made from the whole model once it is put together, as the program does.
  std::unique_ptr<FormWindow> window;
};

TEST_F(FormWindowTest, TheWindowHasTheModelsClientSizeAndCaptionAndCannotBeResized) {
  EXPECT_EQ(ClientSize().cx, 240);
  EXPECT_EQ(ClientSize().cy, 160);
  EXPECT_EQ(Title(), L"Крестики-нолики");
  const LONG style = GetWindowLongW(window->Handle(), GWL_STYLE);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);

  form.SetClientSize(300, 180);  // as the statistics widen the window
  form.SetCaption("Крестики-нолики: статистика");
  EXPECT_EQ(ClientSize().cx, 300);
  EXPECT_EQ(ClientSize().cy, 180);
  EXPECT_EQ(Title(), L"Крестики-нолики: статистика");
}

TEST_F(FormWindowTest, AClickGoesToTheControlTheModelFindsInFront) {
  ClickCentre(cell);
  ClickCentre(message);
  EXPECT_EQ(clicks, (std::vector<std::string>{"cell", "message"}));
  clicks.clear();
  form.BringToFront(cover);  // the bevel over the board locks it
  ClickCentre(cell);
  ClickCentre(message);
  EXPECT_EQ(clicks, std::vector<std::string>{});
  form.SendToBack(cover);
  cell.SetVisible(false);
  ClickCentre(cell);
  EXPECT_EQ(clicks, std::vector<std::string>{});
  cell.SetVisible(true);
  ClickAt(5, 5);  // on the bevel alone
  ClickCentre(cell);
  EXPECT_EQ(clicks, std::vector<std::string>{"cell"});
}

// Windows tells a window moved to a monitor of another scale its new dpi: the window takes
// the model's size at that scale, and a click on a control drawn there reaches it.
TEST_F(FormWindowTest, OnAMonitorOfAnotherScaleTheWindowIsSizedAndClickedAtThatScale) {
  for (const int dpi : {144, 192, 96}) {
    auto scaled = [dpi](int model) { return (2 * model * dpi + 96) / 192; };
    ChangeDpi(window->Handle(), dpi);
    EXPECT_EQ(ClientSize().cx, scaled(240)) << dpi << " dpi";
    EXPECT_EQ(ClientSize().cy, scaled(160)) << dpi << " dpi";
    EXPECT_EQ(form.Bounds().width, 240) << "the model keeps its size";
    clicks.clear();
    for (const Control* control : std::initializer_list<const Control*>{&cell, &message}) {
      const Rect& b = control->Bounds();
      test::ClickAt(window->Handle(), scaled(b.left + b.width / 2), scaled(b.top + b.height / 2));
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"cell", "message"})) << dpi << " dpi";
  }
}

TEST_F(FormWindowTest, APressThatEndsOnAnotherControlIsNoClick) {
  const Rect& b = cell.Bounds();
  PostMessageW(window->Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM(b.left + b.width / 2, b.top + b.height / 2));
  PostMessageW(window->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(150, 35));
  Pump();
  EXPECT_EQ(clicks, std::vector<std::string>{});
}

TEST_F(FormWindowTest, TheMenuShowsTheModelsStatesAndRunsItsCommands) {
  wchar_t text[64] = L"";
  GetMenuStringW(GetMenu(window->Handle()), window->Menu().CommandOf(new_game), text, 64,
                 MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(text), L"Новая игра\tCtrl+N");
  GetMenuStringW(GetMenu(window->Handle()), 1, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"Параметры");

  EXPECT_FALSE(MenuState(sound) & MF_CHECKED);
  sound.SetChecked(true);
  EXPECT_TRUE(MenuState(sound) & MF_CHECKED);
  Choose(sound);
  sound.SetEnabled(false);
  EXPECT_TRUE(MenuState(sound) & MF_GRAYED);
  Choose(sound);  // a disabled item does nothing, however it is reached
  Choose(new_game);
  EXPECT_EQ(clicks, (std::vector<std::string>{"sound", "new game"}));

  options.SetEnabled(false);
  EXPECT_TRUE(GetMenuState(GetMenu(window->Handle()), 1, MF_BYPOSITION) & MF_GRAYED);
}

// The item's key, through Windows' input queue, reaches the model, which chooses the item.
TEST_F(FormWindowTest, AnItemsKeyChoosesItThroughTheModel) {
  SetForegroundWindow(window->Handle());
  test::Press({'N'});
  EXPECT_EQ(clicks, std::vector<std::string>{});
  test::Press({VK_CONTROL, 'N'});
  EXPECT_EQ(clicks, std::vector<std::string>{"new game"});
}

// Waits (up to 5 s) for a popup menu to show and posts a letter typed in it; true once the
// menu closed on it. A menu left open is closed with Escape, so that the test fails instead
// of waiting for ever.
bool TypeInPopup(HWND window, wchar_t letter) {
  const auto wait_until_shown = [](bool shown) {
    for (int i = 0; i < 100; ++i) {
      const HWND popup = FindWindowW(L"#32768", nullptr);
      if ((popup != nullptr && IsWindowVisible(popup)) == shown) return true;
      Sleep(50);
    }
    return false;
  };
  if (wait_until_shown(true)) {
    PostMessageW(window, WM_CHAR, letter, 1);
    if (wait_until_shown(false)) return true;
  }
  for (int i = 0; i < 3; ++i) PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
  return false;
}

TEST_F(FormWindowTest, F10OrAltWithATitlesFirstLetterOpensAMenuWhoseItemsALetterChooses) {
  struct Case {
    const char* what;
    std::function<void(HWND)> open;
    wchar_t letter;
    const char* chosen;
  };
  // Alt with a letter comes as WM_SYSCHAR, the letter's character with Alt's flag (bit 29).
  const auto alt = [](wchar_t letter) {
    return [letter](HWND window) { PostMessageW(window, WM_SYSCHAR, letter, 1 << 29); };
  };
  const Case cases[] = {
      {"F10, Enter, н",
       [](HWND) {
         test::Send({VK_F10});
         test::Send({VK_RETURN});
       },
       L'н', "new game"},
      {"Alt+П, З", alt(L'П'), L'З', "sound"},
      {"Alt+и, Н (either case)", alt(L'и'), L'Н', "new game"},
  };
  SetForegroundWindow(window->Handle());
  for (const Case& c : cases) {
    clicks.clear();
    c.open(window->Handle());
    std::future<bool> typed =
        std::async(std::launch::async, TypeInPopup, window->Handle(), c.letter);
    Pump();
    EXPECT_TRUE(typed.get()) << c.what;
    Pump();
    EXPECT_EQ(clicks, std::vector<std::string>{c.chosen}) << c.what;
  }
}

TEST_F(FormWindowTest, ThePointerIsTheHourglassAllOverTheWindowWhileTheGameAsksForIt) {
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT), arrow = LoadCursorW(nullptr, IDC_ARROW);
  POINT middle{form.Bounds().width / 2, form.Bounds().height / 2};
  ClientToScreen(window->Handle(), &middle);
  SetCursorPos(middle.x, middle.y);
  Pump();
  // At once where the pointer is, without its moving.
  app.SetCursor(Cursor::kHourGlass);
  EXPECT_EQ(GetCursor(), wait);
  app.SetCursor(Cursor::kDefault);
  EXPECT_EQ(GetCursor(), arrow);
  // Then wherever it moves over the window.
  struct Case {
    Cursor asked;
    LRESULT hit;
    HCURSOR shown;
  };
  const Case cases[] = {{Cursor::kHourGlass, HTCLIENT, wait},
                        {Cursor::kHourGlass, HTCAPTION, wait},
                        {Cursor::kHourGlass, HTMENU, wait},
                        {Cursor::kDefault, HTCLIENT, arrow}};
  for (const Case& c : cases) {
    app.SetCursor(c.asked);
    SetCursor(nullptr);
    SendMessageW(window->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(window->Handle()),
                 MAKELPARAM(c.hit, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), c.shown) << c.hit;
  }
}

TEST_F(FormWindowTest, ClosingTheWindowClosesTheFormAndEndsTheMessageLoop) {
  PostMessageW(window->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(RunMessages(), 0);
  EXPECT_TRUE(form.Closed());
  EXPECT_FALSE(IsWindow(window->Handle()));
}

}  // namespace
}  // namespace kn::ui::win32
