// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include "ui/controls.h"

namespace kn::ui {

// The scale between the model's pixels, which are the design's at 96 dpi, and a skin's device
// pixels at its screen's dpi. A skin converts at its edge only: what goes out to its system
// (sizes, places, fonts) and what comes in from it (the pointer); every layout and rule stays in
// the model's pixels.
class DeviceScale {
 public:
  static constexpr int kDesignDpi = 96;

  constexpr DeviceScale() = default;
  constexpr explicit DeviceScale(int dpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}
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

  friend constexpr bool operator==(DeviceScale, DeviceScale) = default;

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

}  // namespace kn::ui
