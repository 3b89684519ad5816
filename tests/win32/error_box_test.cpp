// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/error_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace kn::ui::win32 {
namespace {

// What a box showed, read from another thread while the box waits for its answer.
struct Seen {
  std::vector<std::wstring> texts;    // the box's static texts that say something
  std::vector<std::wstring> buttons;  // of IDOK, IDYES, IDNO, those the box has
};

// Waits for the game's box (up to 20 s), reads it and presses the button `press`.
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
    if (lstrcmpiW(kind, L"Static") == 0 && GetWindowTextW(child, text, 512) > 0)
      seen.texts.emplace_back(text);
  }
  for (int id : {IDOK, IDYES, IDNO})
    if (GetDlgItem(box, id) != nullptr) {
      GetDlgItemTextW(box, id, text, 512);
      seen.buttons.emplace_back(text);
    }
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(press, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, press)));
  return seen;
}

TEST(ErrorBox, BoxesSpeakRussianAndGiveTheAnswerPressed) {
  struct Case {
    const char* what;
    std::function<bool(ErrorBox&)> show;  // the answer, true for "Да"
    int press;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool answer;
  };
  const Case cases[] = {
      {"error",
       [](ErrorBox& box) {
         box.Show("Файл не найден");
         return false;
       },
       IDOK,
       L"Файл не найден",
       {L"ОК"},
       false},
      {"question about an error, no",
       [](ErrorBox& box) { return box.Ask("Файл испорчен. Заменить?"); },
       IDNO,
       L"Файл испорчен. Заменить?",
       {L"Да", L"Нет"},
       false},
      {"question about an error, yes",
       [](ErrorBox& box) { return box.Ask("Файл испорчен. Заменить?"); },
       IDYES,
       L"Файл испорчен. Заменить?",
       {L"Да", L"Нет"},
       true},
      {"the game's question",
       [](ErrorBox& box) { return box.Confirm("Очистить историю игр?"); },
       IDYES,
       L"Очистить историю игр?",
       {L"Да", L"Нет"},
       true},
      {"information",
       [](ErrorBox& box) {
         box.ShowInfo({"Крестики-нолики", "О программе", {"Версия 1.2"}});
         return false;
       },
       IDOK,
       L"О программе\n\nВерсия 1.2",
       {L"Закрыть"},
       false},
  };
  for (const Case& c : cases) {
    ErrorBox box;
    std::future<Seen> seen = std::async(std::launch::async, AnswerBox, c.press);
    EXPECT_EQ(c.show(box), c.answer) << c.what;
    const Seen got = seen.get();
    EXPECT_EQ(got.buttons, c.buttons) << c.what;
    EXPECT_EQ(got.texts, std::vector<std::wstring>{c.text}) << c.what;
  }
}

}  // namespace
}  // namespace kn::ui::win32
