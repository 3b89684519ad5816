// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <memory>
#include <string>

#include "ui/presentation.h"

namespace kn::ui::qt {

// Text measured in a font as Qt draws it.
class QtTextMeasure : public TextMeasure {
 public:
  explicit QtTextMeasure(const QFontMetrics& metrics) : metrics_(metrics) {}
  int Width(const std::string& text) const override;
  int Height() const override { return metrics_.height(); }

 private:
  QFontMetrics metrics_;
};

// The model's fonts measured as Qt draws them; Qt scales by itself, so a model pixel is Qt's.
class QtFontMeasures : public FontMeasures {
 public:
  std::unique_ptr<TextMeasure> In(const Font& font) const override;
  CaptionInk InkAt(const Font& font, int pixel_size, const std::string& text) const override;
  double Scale() const override { return 1; }
};

}  // namespace kn::ui::qt
