// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/error_box.h"

#include "ui/win32/info_box.h"
#include "ui/win32/message_box.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {

std::wstring ErrorBox::OwnerCaption() const {
  wchar_t caption[256] = L"";
  if (owner_ == nullptr || GetWindowTextW(owner_, caption, 256) == 0) return L"Крестики-нолики";
  return caption;
}

int ErrorBox::Run(const std::string& text, UINT style) {
  return RussianMessageBox(owner_, Wide(text), OwnerCaption(), style);
}

void ErrorBox::Show(const std::string& message) {
  Run(message, MB_OK | MB_ICONERROR);
}

// "Нет" is the safe answer, so it is the default.
bool ErrorBox::Ask(const std::string& message) {
  return Run(message, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) == IDYES;
}

bool ErrorBox::Confirm(const std::string& message) {
  return Run(message, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void ErrorBox::ShowInfo(const InfoText& info) {
  ShowInfoBox(owner_, info);
}

}  // namespace kn::ui::win32
