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

HWND ErrorBox::WindowOf(const BoxOwner& owner) const {
  HWND window = owner.window && window_of_ ? window_of_(*owner.window) : nullptr;
  return window != nullptr ? window : owner_;
}

int ErrorBox::Run(const BoxOwner& owner, const std::string& text, UINT style) {
  const std::wstring caption = owner.caption.empty() ? OwnerCaption() : Wide(owner.caption);
  return RussianMessageBox(WindowOf(owner), Wide(text), caption, style);
}

void ErrorBox::Show(const BoxOwner& owner, const std::string& message) {
  Run(owner, message, MB_OK | MB_ICONERROR);
}

// "Нет" is the safe answer, so it is the default.
bool ErrorBox::Ask(const BoxOwner& owner, const std::string& message) {
  return Run(owner, message, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) == IDYES;
}

bool ErrorBox::Confirm(const BoxOwner& owner, const std::string& message) {
  return Run(owner, message, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void ErrorBox::ShowInfo(const BoxOwner& owner, const InfoText& info) {
  ShowInfoBox(WindowOf(owner), info);
}

}  // namespace kn::ui::win32
