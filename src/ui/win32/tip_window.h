// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

#include "ui/controls.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// What the model explains under the pointer (ui::PointerTip), in a tooltip beside the pointer.
// The tooltip is made when there is first something to show, so a window whose pointer finds
// nothing to explain never has one.
class TipWindow {
 public:
  TipWindow() = default;
  ~TipWindow();
  TipWindow(const TipWindow&) = delete;
  TipWindow& operator=(const TipWindow&) = delete;

  // The pointer is at a point of owner's client area (the device's, drawn at scale), where the
  // model explains text: shows it there, or hides the tip for an empty text.
  void Follow(HWND owner, const std::string& text, POINT at, const DpiScale& scale);
  // The pointer is at a point of owner's client area, where form is drawn by painter: shows
  // what the model explains there, measured in the font of the control under the pointer.
  void Explain(HWND owner, const Form& form, ControlPainter& painter, POINT at);
  void Hide();
  // What the tooltip shows, as the tooltip has it; empty while it is hidden.
  std::string Shown() const;

 private:
  void Make(HWND owner);
  void Set(const std::wstring& text);

  HWND tip_ = nullptr;
  HWND owner_ = nullptr;
  std::wstring text_;
  HFONT font_ = nullptr;  // Windows' tooltip font at font_dpi_
  int font_dpi_ = 0;
};

}  // namespace kn::ui::win32
