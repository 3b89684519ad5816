// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game at the display scales a player meets, 100, 150 and 200 %, set as Windows keeps
// the setting (LogPixels) before the game starts: its windows are the design's sizes scaled,
// a click lands on the cell drawn under it, the history window's own controls stand where
// the model puts them, scaled, in a font of the scaled size, and so is the information box laid
// out.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/board.h"
#include "game_process.h"
#include "game_play.h"
#include "support/fakes.h"

namespace kn::test {
namespace {

namespace fs = std::filesystem;

// The design's client sizes: the game's window narrow and with the statistics shown, and the
// history window.
constexpr SIZE kNarrow{283, 376};
constexpr SIZE kWide{725, 376};
constexpr SIZE kHistoryWindow{900, 620};
constexpr POINT kLevelListCorner{68, 8};  // the history's drop-down list of levels
constexpr int kControlFontHeight = 11;    // the model's font of its controls, in pixels
constexpr SIZE kCloseButton{88, 24};      // "Закрыть" of the information box
constexpr COLORREF kPlayersMark = RGB(255, 0, 0);
constexpr COLORREF kComputersMark = RGB(0, 0, 255);

void SetScreenDpi(DWORD dpi) {
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi,
                  sizeof dpi);
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// How many pixels of a colour the screen shows in an area of a window's client area.
int CountOnScreen(HWND window, RECT area, COLORREF colour) {
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  const int width = area.right - area.left, height = area.bottom - area.top;
  const HDC screen = GetDC(nullptr);
  const HDC copy = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  int count = 0;
  const auto* pixels = static_cast<const DWORD*>(bits);
  const DWORD wanted = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
  for (int i = 0; i < width * height; ++i) count += (pixels[i] & 0xFFFFFF) == wanted;
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return count;
}

// When KN_SCREENSHOTS names a folder, asks whoever watches it (tools/win32_dpi_screenshots.sh)
// for a picture of the whole screen as it is now, and waits until it is taken.
void Screenshot(const std::string& name) {
  const char* folder = std::getenv("KN_SCREENSHOTS");
  if (folder == nullptr) return;
  const fs::path shots = "Z:" + std::string(folder);  // Wine's drive for the Linux files
  Sleep(500);                                         // the last paint on the screen
  std::ofstream(shots / (name + ".wanted")).close();
  WaitFor([&] { return fs::exists(shots / (name + ".png")); }, 30000);
}

struct GameDpiTest : ::testing::TestWithParam<int> {
  // The test sees the screen's own pixels, not a picture scaled for an older program.
  static void SetUpTestSuite() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
  GameDpiTest() {
    fs::create_directory(folder.Path() / "Save");
    SetScreenDpi(GetParam());
  }
  ~GameDpiTest() override { SetScreenDpi(96); }

  // A length of the design on this screen, to the nearest pixel.
  int Scaled(int model) const { return static_cast<int>(std::lround(model * GetParam() / 96.0)); }
  void ExpectScaled(SIZE seen, SIZE design, const char* what) const {
    EXPECT_NEAR(seen.cx, Scaled(design.cx), 1) << what;
    EXPECT_NEAR(seen.cy, Scaled(design.cy), 1) << what;
  }
  RECT Drawn(const ui::Rect& model) const {
    return {Scaled(model.left), Scaled(model.top), Scaled(model.left + model.width),
            Scaled(model.top + model.height)};
  }
  std::string Shot(const char* what) const { return what + std::to_string(GetParam()) + "dpi"; }

  TempDir folder;
};

TEST_P(GameDpiTest, TheWindowsAreTheDesignScaledAndAClickLandsOnTheCellDrawnThere) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  ExpectScaled(ClientSize(window), kNarrow, "the game's window");

  // Who moves first is drawn by lot: the player's click goes to the middle cell, or to a corner
  // when the computer has taken the middle, once it is his turn.
  const kn::game::Board design;
  const RECT board{Drawn(design.Cell(1).Bounds()).left, Drawn(design.Cell(1).Bounds()).top,
                   Drawn(design.Cell(9).Bounds()).right, Drawn(design.Cell(9).Bounds()).bottom};
  Choose(window, kNewGame);
  RECT clicked{};
  const bool played = WaitFor(
      [&] {
        for (int cell : {5, 1}) {
          clicked = Drawn(design.Cell(cell).Bounds());
          if (CountOnScreen(window, clicked, kComputersMark) == 0) break;
        }
        ClickClient(window,
                    {(clicked.left + clicked.right) / 2, (clicked.top + clicked.bottom) / 2});
        Sleep(300);
        return CountOnScreen(window, board, kPlayersMark) > 0;
      },
      10000);
  ASSERT_TRUE(played) << "no click was taken";
  EXPECT_EQ(CountOnScreen(window, clicked, kPlayersMark),
            CountOnScreen(window, board, kPlayersMark))
      << "the mark is not in the cell clicked";
  Screenshot(Shot("main-"));

  Choose(window, kShowStatistics);
  EXPECT_TRUE(WaitFor([&] { return ClientSize(window).cx > Scaled(kNarrow.cx); }, 10000));
  ExpectScaled(ClientSize(window), kWide, "the game's window with the statistics");
  Screenshot(Shot("wide-"));

  Choose(window, kHistory);
  const HWND history = game.WaitForWindow(kSecondWindow);
  ASSERT_NE(history, nullptr);
  ExpectScaled(ClientSize(history), kHistoryWindow, "the history window");
  const HWND levels = FindWindowExW(history, nullptr, L"ComboBox", nullptr);
  ASSERT_NE(levels, nullptr);
  RECT place;
  GetWindowRect(levels, &place);
  MapWindowPoints(nullptr, history, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_NEAR(place.left, Scaled(kLevelListCorner.x), 1);
  EXPECT_NEAR(place.top, Scaled(kLevelListCorner.y), 1);
  // The list's face is as high as a line of its font, which its process alone can look at.
  EXPECT_GE(SendMessageW(levels, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0),
            Scaled(kControlFontHeight))
      << "the list's font is not scaled";
  Screenshot(Shot("history-"));

  Choose(window, kAbout);
  const HWND about = game.WaitForWindow(L"#32770");
  ASSERT_NE(about, nullptr);
  RECT close;
  GetWindowRect(GetDlgItem(about, IDOK), &close);
  ExpectScaled({close.right - close.left, close.bottom - close.top}, kCloseButton,
               "the information box's button");
  Screenshot(Shot("about-"));
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, GameDpiTest, ::testing::Values(96, 144, 192),
                         [](const auto& dpi) { return std::to_string(dpi.param) + "dpi"; });

}  // namespace
}  // namespace kn::test
