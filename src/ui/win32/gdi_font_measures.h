// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/presentation.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/font_cache.h"

namespace kn::ui::win32 {

// The model's fonts measured as GDI draws them at a scale, told in the model's pixels.
class GdiFontMeasures : public FontMeasures {
 public:
  GdiFontMeasures(FontCache& fonts, const DpiScale& scale) : fonts_(fonts), scale_(scale) {}
  std::unique_ptr<TextMeasure> In(const Font& font) const override;
  CaptionInk InkAt(const Font& font, int device_pixel_size, const std::string& text) const override;
  double Scale() const override { return scale_.Dpi() / double(DpiScale::kDesignDpi); }

 private:
  FontCache& fonts_;
  const DpiScale& scale_;
};

}  // namespace kn::ui::win32
