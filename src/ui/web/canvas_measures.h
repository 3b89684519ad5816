// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "ui/presentation.h"

namespace kn::ui::web {

// The CSS font the page draws a model's font in: the design's faces where the player has them,
// else the faces the Linux edition stands in with, at the font's pixel size times scale.
std::string CssFont(const Font& font, double scale);

// The model's fonts measured as the page's canvas draws them, at the page's scale (its CSS
// pixels per model pixel times the device's pixel ratio).
class CanvasMeasures : public FontMeasures {
 public:
  std::unique_ptr<TextMeasure> In(const Font& font) const override;
  CaptionInk InkAt(const Font& font, int device_pixel_size, const std::string& text) const override;
  double Scale() const override { return scale_; }
  void SetScale(double scale) { scale_ = scale; }

 private:
  double scale_ = 1;
};

}  // namespace kn::ui::web
