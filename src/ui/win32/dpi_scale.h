// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <cmath>

#include "ui/controls.h"

namespace kn::ui::win32 {

// The scale between the model's pixels, which are the design's at 96 dpi, and a window's
// device pixels at its monitor's dpi. The skin converts at its edge only: what goes out to
// Windows (sizes, places, fonts) and what comes in from it (the mouse); every layout and rule
// stays in the model's pixels.
class DpiScale {
 public:
  static constexpr int kDesignDpi = 96;

  constexpr DpiScale() = default;
  constexpr explicit DpiScale(int dpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}
  constexpr int Dpi() const { return dpi_; }

  // A length or a coordinate, to the nearest device pixel, a half away from zero.
  constexpr int ToDevice(int model) const {
    const long long twice = 2LL * model * dpi_;
    return static_cast<int>(model >= 0 ? (twice + kDesignDpi) / (2 * kDesignDpi)
                                       : -((-twice + kDesignDpi) / (2 * kDesignDpi)));
  }
  // A coordinate that falls between pixels (a chart's), to the nearest device pixel.
  int FractionToDevice(double model) const {
    return static_cast<int>(std::lround(model * dpi_ / kDesignDpi));
  }
  // A rectangle by its edges, not by its size, so that rectangles that touch in the model
  // touch on the device too.
  RECT ToDevice(const Rect& model) const {
    return {ToDevice(model.left), ToDevice(model.top), ToDevice(model.left + model.width),
            ToDevice(model.top + model.height)};
  }
  // The model pixel that a device point was drawn for: the one whose device pixels, from
  // ToDevice of its edge to ToDevice of the next, hold it.
  constexpr Point ToModel(Point device) const { return {ModelOf(device.x), ModelOf(device.y)}; }
  // A length measured on the device (a text's width) in model pixels, rounded up, so that the
  // model's box for it holds it whole once drawn.
  constexpr int ToModelCeil(int device) const {
    int model = ModelOf(device);
    while (ToDevice(model) < device) ++model;
    return model;
  }

  friend constexpr bool operator==(DpiScale, DpiScale) = default;

 private:
  // The largest model coordinate whose device edge is at or before device.
  constexpr int ModelOf(int device) const {
    const long long scaled = 1LL * device * kDesignDpi;
    int model = static_cast<int>(scaled >= 0 ? scaled / dpi_ : -((-scaled + dpi_ - 1) / dpi_));
    while (ToDevice(model + 1) <= device) ++model;
    while (ToDevice(model) > device) --model;
    return model;
  }

  int dpi_ = kDesignDpi;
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
