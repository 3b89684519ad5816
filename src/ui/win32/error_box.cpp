// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/error_box.h"

#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// The buttons are named once the box exists: a hook on this thread catches the box as it
// is activated, before it is drawn, and unhooks itself.
thread_local HHOOK rename_hook = nullptr;
thread_local const wchar_t* ok_text = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wparam);
    SetDlgItemTextW(box, IDOK, ok_text);
    SetDlgItemTextW(box, IDYES, L"Да");
    SetDlgItemTextW(box, IDNO, L"Нет");
    UnhookWindowsHookEx(rename_hook);
    rename_hook = nullptr;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

std::wstring ErrorBox::OwnerCaption() const {
  wchar_t caption[256] = L"";
  if (owner_ == nullptr || GetWindowTextW(owner_, caption, 256) == 0) return L"Крестики-нолики";
  return caption;
}

int ErrorBox::Run(const std::string& text, const std::wstring& caption, UINT style,
                  const wchar_t* ok_caption) {
  ok_text = ok_caption;
  rename_hook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner_, Wide(text).c_str(), caption.c_str(), style);
  if (rename_hook != nullptr) UnhookWindowsHookEx(rename_hook);  // the box never came
  rename_hook = nullptr;
  return answer;
}

void ErrorBox::Show(const std::string& message) {
  Run(message, OwnerCaption(), MB_OK | MB_ICONERROR, L"ОК");
}

// "Нет" is the safe answer, so it is the default.
bool ErrorBox::Ask(const std::string& message) {
  return Run(message, OwnerCaption(), MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2, nullptr) == IDYES;
}

bool ErrorBox::Confirm(const std::string& message) {
  return Run(message, OwnerCaption(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, nullptr) == IDYES;
}

void ErrorBox::ShowInfo(const InfoText& info) {
  std::string text = info.heading;
  for (const std::string& paragraph : info.paragraphs) text += "\n\n" + paragraph;
  Run(text, Wide(info.caption), MB_OK | MB_ICONINFORMATION, L"Закрыть");
}

}  // namespace kn::ui::win32
