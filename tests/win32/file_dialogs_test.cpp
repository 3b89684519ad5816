// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/file_dialogs.h"

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>

#include "support/fakes.h"
#include "ui/win32/wide_text.h"
#include "window_input.h"

namespace kn::ui::win32 {
namespace {

// What the dialog showed, read from another thread while it waits.
struct Seen {
  std::wstring button, name_label, filter, folder;
  std::wstring refusal;  // the text of a box that refused the name typed
};

// The game's top-level box or dialog titled title other than not_this; null after 20 s.
HWND WaitForWindow(const wchar_t* title, HWND not_this = nullptr) {
  for (int i = 0; i < 200; ++i) {
    for (HWND window = FindWindowW(L"#32770", title); window != nullptr;
         window = FindWindowExW(nullptr, window, L"#32770", title))
      if (window != not_this && IsWindowVisible(window)) return window;
    Sleep(100);
  }
  return nullptr;
}

std::wstring ItemText(HWND dialog, int id) {
  wchar_t text[MAX_PATH] = L"";
  GetDlgItemTextW(dialog, id, text, MAX_PATH);
  return text;
}

// How a name typed is given: by the dialog's button, or by Enter on the keyboard.
enum class Press { kButton, kEnter };

// Reads the dialog, types a name into it (none: cancels) and presses its button. A name the
// dialog refuses brings a box: its text is read, it is closed, and the dialog cancelled.
Seen Answer(const wchar_t* title, const wchar_t* typed, bool refused, Press press) {
  Seen seen;
  const HWND dialog = WaitForWindow(title);
  if (dialog == nullptr) return seen;
  seen.button = ItemText(dialog, IDOK);
  seen.name_label = ItemText(dialog, stc3);
  const HWND filters = GetDlgItem(dialog, cmb1);
  wchar_t text[MAX_PATH] = L"";
  SendMessageW(filters, CB_GETLBTEXT, SendMessageW(filters, CB_GETCURSEL, 0, 0),
               reinterpret_cast<LPARAM>(text));
  seen.filter = text;
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(text));
  seen.folder = text;
  if (typed == nullptr) {
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return seen;
  }
  SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) != nullptr ? cmb13 : edt1, typed);
  if (press == Press::kEnter)
    test::Send({VK_RETURN});
  else
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  if (!refused) return seen;
  if (const HWND box = WaitForWindow(title, dialog)) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
      if (GetWindowTextW(child, text, MAX_PATH) > 0 && wcschr(text, L'«') != nullptr)
        seen.refusal = text;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  return seen;
}

struct Outcome {
  bool chosen;
  std::string file_name;
  Seen seen;
};

// Shows the statistics dialog of this kind in the working folder, answered as Answer does.
Outcome Choose(FileDialog::Kind kind, const wchar_t* typed, bool refused,
               Press press = Press::kButton) {
  const bool save = kind == FileDialog::Kind::kSave;
  const char* title = save ? "Сохранение своей статистики:" : "Открытие своей статистики:";
  DialogHost host;
  FileDialog dialog("SD",
                    {kind,
                     title,
                     {{"Ini files (*.ini)", "*.INI"}, {"All files (*.*)", "*.*"}},
                     "Save",
                     save ? "INI" : ""},
                    host);
  const std::wstring wide_title = Wide(title);
  std::future<Seen> seen =
      std::async(std::launch::async, Answer, wide_title.c_str(), typed, refused, press);
  const bool chosen = dialog.Execute();
  return {chosen, dialog.FileName(), seen.get()};
}

TEST(FileDialogs, TheModelsDialogIsShownInRussianAndGivesTheNameTakenAsTyped) {
  struct Case {
    const char* what;
    FileDialog::Kind kind;
    const wchar_t* typed;   // none: cancelled
    const wchar_t* chosen;  // in the Save folder; none: nothing chosen
    bool refused;
  };
  using Kind = FileDialog::Kind;
  const Case cases[] = {
      {"save, spaces kept, .ini added", Kind::kSave, L" моя  статистика", L" моя  статистика.ini",
       false},
      {"save, an extension of its own", Kind::kSave, L"итог.txt", L"итог.txt", false},
      {"save, quotes refused, not read as another name", Kind::kSave, L"q \"x\".ini", nullptr,
       true},
      {"save, cancelled", Kind::kSave, nullptr, nullptr, false},
      {"open an existing file", Kind::kOpen, L"it's old.ini", L"it's old.ini", false},
      {"open, cancelled", Kind::kOpen, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    test::TempDir temp;
    test::WriteFile("Save/it's old.ini", "[Statistics]\n");
    const std::filesystem::path working = std::filesystem::current_path();
    const Outcome got = Choose(c.kind, c.typed, c.refused);
    const bool save = c.kind == Kind::kSave;
    const std::wstring folder = (working / "Save").wstring();
    EXPECT_EQ(got.chosen, c.chosen != nullptr) << c.what;
    EXPECT_EQ(got.seen.button, save ? L"Сохранить" : L"Открыть") << c.what;
    EXPECT_EQ(got.seen.name_label, L"Имя файла:") << c.what;
    EXPECT_EQ(got.seen.filter, L"Ini files (*.ini)") << c.what;
    EXPECT_EQ(got.seen.folder, folder) << c.what;
    EXPECT_EQ(got.file_name, c.chosen ? Utf8(folder + L"\\" + c.chosen) : "") << c.what;
    EXPECT_EQ(got.seen.refusal.empty(), !c.refused) << c.what;
    EXPECT_EQ(std::filesystem::current_path(), working) << c.what;
  }
}

// The dialog joins its folder and the name in MAX_PATH characters: a name that makes the path
// longer is refused with the reason, whether typed alone or with its folder, and the dialog
// goes on (it crashed under Wine).
TEST(FileDialogs, ANameThatMakesThePathLongerThanTheDialogTakesIsRefused) {
  struct Case {
    const char* what;
    std::size_t path_length;  // with ".ini"
    bool with_folder;         // typed as an absolute path
    Press press;
    bool refused;
  };
  const Case cases[] = {
      {"the longest path taken", MAX_PATH - 1, false, Press::kButton, false},
      {"one character more", MAX_PATH, false, Press::kButton, true},
      {"one character more, by Enter", MAX_PATH, false, Press::kEnter, true},
      {"far longer, typed with its folder", MAX_PATH + 100, true, Press::kButton, true},
  };
  for (const Case& c : cases) {
    test::TempDir temp;
    const std::wstring folder = (std::filesystem::current_path() / "Save").wstring();
    std::filesystem::create_directory(folder);
    const std::wstring path =
        folder + L"\\" + std::wstring(c.path_length - folder.size() - 5, L'д') + L".ini";
    const std::wstring typed =
        c.with_folder ? path.substr(0, path.size() - 4) : path.substr(folder.size() + 1);
    const Outcome got = Choose(FileDialog::Kind::kSave, typed.c_str(), c.refused, c.press);
    EXPECT_EQ(got.chosen, !c.refused) << c.what;
    EXPECT_EQ(got.file_name, c.refused ? "" : Utf8(path)) << c.what;
    EXPECT_EQ(got.seen.refusal.empty(), !c.refused) << c.what;
  }
}

}  // namespace
}  // namespace kn::ui::win32
