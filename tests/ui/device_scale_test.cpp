// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's pixels on a device at the scales a player meets, and back: to the nearest pixel,
// each device pixel back to the model pixel drawn over it, a measured length rounded up.
#include "ui/device_scale.h"

#include <gtest/gtest.h>

namespace kn::ui {
namespace {

// The scales of the systems' display settings, 100 % to 300 %.
constexpr int kDpis[] = {96, 120, 144, 168, 192, 240, 288};

// A device pixel belongs to exactly one model pixel, the one drawn over it, the pixels left of
// the window's edge too (a mouse held down and dragged off it).
TEST(DeviceScale, EveryDevicePixelMapsBackToTheModelPixelDrawnOverIt) {
  for (int dpi : kDpis) {
    const DeviceScale scale(dpi);
    for (int model = -50; model <= 800; ++model)
      for (int device = scale.ToDevice(model); device < scale.ToDevice(model + 1); ++device)
        ASSERT_EQ(scale.ToModel({device, device}), (Point{model, model}))
            << "device " << device << " at " << dpi << " dpi";
  }
}

// The game window's sizes at the scales a player meets: to the nearest pixel, a half up.
TEST(DeviceScale, LengthsAreScaledToTheNearestPixel) {
  struct Case {
    int dpi, model, device;
  };
  const Case cases[] = {{96, 283, 283},   {120, 283, 354},  {144, 283, 425}, {144, 376, 564},
                        {168, 725, 1269}, {192, 725, 1450}, {144, -3, -5}};
  for (const Case& c : cases)
    EXPECT_EQ(DeviceScale(c.dpi).ToDevice(c.model), c.device) << c.model << " at " << c.dpi;
}

// A text measured on the device and laid out in the model's pixels has the room it measured
// once scaled back, and not a pixel more than rounding up gives.
TEST(DeviceScale, ALengthMeasuredOnTheDeviceFitsItsModelLengthScaledBack) {
  for (int dpi : kDpis) {
    const DeviceScale scale(dpi);
    for (int device = 0; device <= 1000; ++device) {
      const int model = scale.ToModelCeil(device);
      ASSERT_GE(scale.ToDevice(model), device) << device << " at " << dpi;
      ASSERT_LT(scale.ToDevice(model - 1), device) << device << " at " << dpi;
    }
  }
}

}  // namespace
}  // namespace kn::ui
