// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information box shows every letter of its paragraphs: the ink on the screen in each text
// is all the ink of its words, each drawn alone in the text's font with nothing to cut it.
#include "ui/win32/info_box.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace kn::ui::win32 {
namespace {

// Dark pixels of a 32-bit top-down bitmap of width x height.
int Ink(const DWORD* pixels, int width, int height) {
  int ink = 0;
  for (int i = 0; i < width * height; ++i) {
    const DWORD p = pixels[i];
    ink += ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 128;
  }
  return ink;
}

// A bitmap to draw into or copy to, and its pixels.
struct Canvas {
  Canvas(int canvas_width, int canvas_height) : width(canvas_width), height(canvas_height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap =
        CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  int width, height;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap;
  HGDIOBJ old;
  DWORD* bits = nullptr;
};

struct Text {
  std::wstring text;
  int ink_shown;  // on the screen, inside the text's control
  int ink_whole;  // of its words drawn alone, uncut
};

// The ink of each text of the box, on the screen and uncut; then closes the box.
std::vector<Text> ReadTexts() {
  std::vector<Text> texts;
  HWND box = nullptr;
  for (int i = 0; i < 200 && box == nullptr; ++i) {
    box = FindWindowW(L"#32770", L"Справка");
    if (box == nullptr) Sleep(100);
  }
  if (box == nullptr) return texts;
  Sleep(500);  // its first paint on the screen
  const HDC screen = GetDC(nullptr);
  wchar_t text[2048], kind[32];
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    GetClassNameW(child, kind, 32);
    if (lstrcmpiW(kind, L"Static") != 0 || GetWindowTextW(child, text, 2048) == 0) continue;
    RECT place;
    GetWindowRect(child, &place);
    const int width = place.right - place.left, height = place.bottom - place.top;
    Canvas shown(width, height);
    BitBlt(shown.dc, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    // GDI sets each letter on whole pixels, so a word has the same ink wherever it stands.
    Canvas word_canvas(2000, 2 * height + 100);
    SelectObject(word_canvas.dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
    const std::wstring whole(text);
    int ink_whole = 0;
    for (std::size_t start = 0; start < whole.size();) {
      std::size_t end = whole.find(L' ', start);
      if (end == std::wstring::npos) end = whole.size();
      RECT all{0, 0, word_canvas.width, word_canvas.height};
      FillRect(word_canvas.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      TextOutW(word_canvas.dc, 10, 10, whole.c_str() + start, static_cast<int>(end - start));
      ink_whole += Ink(word_canvas.bits, word_canvas.width, word_canvas.height);
      start = end + 1;
    }
    texts.push_back({text, Ink(shown.bits, width, height), ink_whole});
  }
  ReleaseDC(nullptr, screen);
  PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1);
  return texts;
}

TEST(InfoBox, ShowsEveryLetterOfItsParagraphs) {
  // Lines of the Help and of "О программе" that lost their last letter.
  const InfoText help{
      "Справка",
      "Как играть",
      {"Вы играете красными ноликами «0», компьютер — синими крестиками «X». Игру начинает "
       "«Система → Новая игра» (Ctrl+N) или щелчок по полю сообщений над доской.",
       "Очки: каждый ход приносит очки; ход, закрывающий два крестика, утраивает счёт, а ход, "
       "дающий два своих нолика в открытом ряду, удваивает его. Победа добавляет удвоенную "
       "долю побед на этом уровне.",
       "Игра в крестики-нолики против компьютера на четырёх уровнях сложности.",
       "Программа распространяется без каких-либо гарантий."}};
  std::future<std::vector<Text>> read = std::async(std::launch::async, ReadTexts);
  ShowInfoBox(nullptr, help);
  const std::vector<Text> texts = read.get();
  ASSERT_EQ(texts.size(), help.paragraphs.size() + 1);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_GT(texts[i].ink_whole, 0) << "text " << i;
    EXPECT_EQ(texts[i].ink_shown, texts[i].ink_whole) << "text " << i << " is cut";
  }
}

}  // namespace
}  // namespace kn::ui::win32
