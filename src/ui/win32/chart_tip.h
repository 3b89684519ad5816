// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

#include "ui/controls.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// The values under the pointer over a chart, in a tooltip beside the pointer. The tooltip is
// made when a chart first has something to show, so a window without charts never has one.
class ChartTip {
 public:
  ChartTip() = default;
  ~ChartTip();
  ChartTip(const ChartTip&) = delete;
  ChartTip& operator=(const ChartTip&) = delete;

  // The pointer is at a point of owner's client area (the device's, drawn at scale), over
  // control (or over nothing): shows what a chart there has to say, and hides the tip anywhere
  // else.
  void Follow(HWND owner, const Control* control, POINT at, const DpiScale& scale);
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
