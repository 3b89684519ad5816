// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/error.h"

namespace kn::ui::win32 {

// The error box and the questions: Russian message boxes (message_box.h) modal to the window
// they come from, with its caption. The information box is a dialog of the game's own
// (info_box.h).
class ErrorBox : public ui::ErrorBox {
 public:
  // The program's window: it owns the boxes of a window that is not open.
  void SetOwner(HWND owner) { owner_ = owner; }
  // The open window of a form, or nullptr.
  void SetWindows(std::function<HWND(const Form&)> window_of) { window_of_ = std::move(window_of); }
  void Show(const BoxOwner& owner, const std::string& message) override;
  bool Ask(const BoxOwner& owner, const std::string& message) override;
  bool Confirm(const BoxOwner& owner, const std::string& message) override;
  void ShowInfo(const BoxOwner& owner, const InfoText& info) override;

 private:
  int Run(const BoxOwner& owner, const std::string& text, UINT style);
  HWND WindowOf(const BoxOwner& owner) const;
  std::wstring OwnerCaption() const;

  HWND owner_ = nullptr;
  std::function<HWND(const Form&)> window_of_;
};

}  // namespace kn::ui::win32
