// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/error_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "ui/win32/dpi_scale.h"
#include "ui/win32/info_box.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

// What a box showed, read from another thread while the box waits for its answer.
struct Seen {
  std::vector<std::wstring> texts;    // the box's static texts that say something
  std::vector<std::wstring> bold;     // those of them in a bold font
  std::vector<std::wstring> buttons;  // of IDOK, IDYES, IDNO, those the box has
};

bool IsBold(HWND control) {
  LOGFONTW font{};
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  return handle != nullptr && GetObjectW(handle, sizeof font, &font) != 0 &&
         font.lfWeight >= FW_BOLD;
}

// How the player answers: a button, or the Escape key (press 0).
constexpr int kEscape = 0;

// Waits for the game's box (up to 20 s), reads it and answers it.
Seen AnswerBox(int press) {
  HWND box = nullptr;
  for (int i = 0; i < 200 && box == nullptr; ++i) {
    box = FindWindowW(L"#32770", L"Крестики-нолики");
    if (box == nullptr) Sleep(100);
  }
  Seen seen;
  if (box == nullptr) return seen;
  wchar_t text[512], kind[32];
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    GetClassNameW(child, kind, 32);
    if (lstrcmpiW(kind, L"Static") != 0 || GetWindowTextW(child, text, 512) == 0) continue;
    seen.texts.emplace_back(text);
    if (IsBold(child)) seen.bold.emplace_back(text);
  }
  for (int id : {IDOK, IDYES, IDNO})
    if (GetDlgItem(box, id) != nullptr) {
      GetDlgItemTextW(box, id, text, 512);
      seen.buttons.emplace_back(text);
    }
  if (press == kEscape)
    PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1);
  else
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(press, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, press)));
  return seen;
}

TEST(ErrorBox, BoxesSpeakRussianAndGiveTheAnswerGiven) {
  const auto error = [](ErrorBox& box) {
    box.Show({}, "Файл не найден");
    return false;
  };
  const auto ask = [](ErrorBox& box) { return box.Ask({}, "Файл испорчен. Заменить?"); };
  const auto confirm = [](ErrorBox& box) { return box.Confirm({}, "Очистить историю игр?"); };
  const auto info = [](ErrorBox& box) {
    box.ShowInfo({}, {"Крестики-нолики", "О программе", {"Версия 1.2", "Игра для двоих."}});
    return false;
  };
  const std::vector<std::wstring> yes_no{L"Да", L"Нет"}, none;
  const std::vector<std::wstring> question{L"Файл испорчен. Заменить?"};
  const std::vector<std::wstring> clear{L"Очистить историю игр?"};
  const std::vector<std::wstring> about{L"О программе", L"Версия 1.2", L"Игра для двоих."};
  struct Case {
    const char* what;
    std::function<bool(ErrorBox&)> show;  // the answer, true for "Да"
    int press;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> bold;
    std::vector<std::wstring> buttons;
    bool answer;
  };
  const Case cases[] = {
      {"error", error, IDOK, {L"Файл не найден"}, none, {L"ОК"}, false},
      {"error, Escape", error, kEscape, {L"Файл не найден"}, none, {L"ОК"}, false},
      {"question about an error, no", ask, IDNO, question, none, yes_no, false},
      {"question about an error, yes", ask, IDYES, question, none, yes_no, true},
      {"question about an error, Escape", ask, kEscape, question, none, yes_no, false},
      {"the game's question, yes", confirm, IDYES, clear, none, yes_no, true},
      {"the game's question, Escape", confirm, kEscape, clear, none, yes_no, false},
      {"information", info, IDOK, about, {L"О программе"}, {L"Закрыть"}, false},
      {"information, Escape", info, kEscape, about, {L"О программе"}, {L"Закрыть"}, false},
  };
  for (const Case& c : cases) {
    ErrorBox box;
    std::future<Seen> seen = std::async(std::launch::async, AnswerBox, c.press);
    EXPECT_EQ(c.show(box), c.answer) << c.what;
    const Seen got = seen.get();
    EXPECT_EQ(got.buttons, c.buttons) << c.what;
    EXPECT_EQ(got.texts, c.texts) << c.what;
    EXPECT_EQ(got.bold, c.bold) << c.what;
  }
}

// Moved to a monitor of another scale, the information box is made anew at that scale: its
// button the design's size scaled, its texts in the font scaled.
TEST(ErrorBox, TheInformationBoxIsMadeAnewAtAMonitorsNewScale) {
  struct Seen {
    SIZE button;
    LONG font_height;
  };
  const int dpis[] = {192, 144, 96};
  std::future<std::vector<Seen>> seen = std::async(std::launch::async, [&dpis] {
    std::vector<Seen> seen;
    HWND box = nullptr;
    for (int i = 0; i < 200 && box == nullptr; ++i) {
      box = FindWindowW(L"#32770", L"Крестики-нолики");
      if (box == nullptr) Sleep(100);
    }
    if (box == nullptr) return seen;
    for (const int dpi : dpis) {
      test::ChangeDpi(box, dpi);
      const HWND close = GetDlgItem(box, IDOK);
      RECT place{};
      GetWindowRect(close, &place);
      LOGFONTW font{};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(close, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
      seen.push_back({{place.right - place.left, place.bottom - place.top}, font.lfHeight});
    }
    PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1);
    return seen;
  });
  ShowInfoBox(nullptr, {"Крестики-нолики", "О программе", {"Версия 1.2"}});
  const std::vector<Seen> got = seen.get();
  ASSERT_EQ(got.size(), std::size(dpis));
  for (std::size_t i = 0; i < got.size(); ++i) {
    const DpiScale scale(dpis[i]);
    EXPECT_EQ(got[i].button.cx, scale.ToDevice(88)) << dpis[i] << " dpi";
    EXPECT_EQ(got[i].button.cy, scale.ToDevice(24)) << dpis[i] << " dpi";
    EXPECT_EQ(got[i].font_height, -scale.ToDevice(Font{}.pixel_height)) << dpis[i] << " dpi";
  }
}

}  // namespace
}  // namespace kn::ui::win32
