// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/message_box.h"
#include "ui/win32/modal_scope.h"

namespace kn::ui::win32 {
namespace {

// The buttons are named once the box exists: a hook on this thread catches the box as it
// is activated, before it is drawn, and unhooks itself.
thread_local HHOOK rename_hook = nullptr;
thread_local WNDPROC box_procedure = nullptr;

// Escape asks the box for IDCANCEL, which a box without such a button ignores: in a question
// it is the safe answer, "Нет".
LRESULT CALLBACK EscapeSaysNo(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  if (const HWND no = GetDlgItem(box, IDNO);
      message == WM_COMMAND && LOWORD(wparam) == IDCANCEL && no != nullptr) {
    wparam = MAKEWPARAM(IDNO, BN_CLICKED);
    lparam = reinterpret_cast<LPARAM>(no);
  }
  return CallWindowProcW(box_procedure, box, message, wparam, lparam);
}

LRESULT CALLBACK RenameButtons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wparam);
    SetDlgItemTextW(box, IDOK, L"ОК");
    SetDlgItemTextW(box, IDYES, L"Да");
    SetDlgItemTextW(box, IDNO, L"Нет");
    box_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EscapeSaysNo)));
    UnhookWindowsHookEx(rename_hook);
    rename_hook = nullptr;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

int RussianMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                      UINT style) {
  const ModalScope modal(owner);
  rename_hook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), style);
  if (rename_hook != nullptr) UnhookWindowsHookEx(rename_hook);  // the box never came
  rename_hook = nullptr;
  return answer;
}

}  // namespace kn::ui::win32
