// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

#include "ui/error.h"

namespace kn::ui::win32 {

// The error box and the questions: Russian message boxes (message_box.h) modal to the game's
// window, with the window's caption. The information box is a dialog of the game's own
// (info_box.h).
class ErrorBox : public ui::ErrorBox {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  void Show(const std::string& message) override;
  bool Ask(const std::string& message) override;
  bool Confirm(const std::string& message) override;
  void ShowInfo(const InfoText& info) override;

 private:
  int Run(const std::string& text, UINT style);
  std::wstring OwnerCaption() const;

  HWND owner_ = nullptr;
};

}  // namespace kn::ui::win32
