// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/device_scale.h"

namespace kn::ui::win32 {

// A window's scale at its monitor's dpi (ui/device_scale.h), and its rectangles as Windows
// takes them.
class DpiScale : public DeviceScale {
 public:
  using DeviceScale::DeviceScale;
  using DeviceScale::ToDevice;
  // A rectangle by its edges, not by its size, so that rectangles that touch in the model
  // touch on the device too.
  RECT ToDevice(const Rect& model) const {
    return {ToDevice(model.left), ToDevice(model.top), ToDevice(model.left + model.width),
            ToDevice(model.top + model.height)};
  }
};

// The dpi of the monitor a window is on, as Windows 10 (1607 on) tells it; on older systems
// and under Wine without it, the screen's dpi.
DpiScale ScaleOf(HWND window);

// The outer size of a window without a menu bar whose client area is client (device pixels),
// at a dpi: the frame and the title as Windows draws them there.
SIZE OuterSize(SIZE client, DWORD style, DWORD ex_style, const DpiScale& scale);

// A system metric (GetSystemMetrics' index) at a dpi.
int SystemMetric(int index, const DpiScale& scale);

// The font Windows gives status texts and tooltips, at a dpi.
LOGFONTW StatusFont(const DpiScale& scale);

}  // namespace kn::ui::win32
