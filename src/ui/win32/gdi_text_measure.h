// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

#include "ui/caption_fit.h"
#include "ui/chart_layout.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// Text measured in a GDI font, for the layouts this skin shares with the other one. The font
// stays selected into the device context while the measure lives, so that what is measured is
// what is drawn.
class GdiTextMeasure : public TextMeasure {
 public:
  GdiTextMeasure(HDC dc, HFONT font);
  ~GdiTextMeasure() override;
  GdiTextMeasure(const GdiTextMeasure&) = delete;
  GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;

  int Width(const std::string& text) const override;
  int Height() const override { return height_; }
  // The advance, the ink's edges (an italic overhang included) and the line of a caption.
  CaptionInk Ink(const std::string& text) const;

 private:
  HDC dc_;
  HGDIOBJ old_font_;
  int height_;
};

// Text measured on the device, told in the model's pixels for a layout made in them: rounded
// up, so that the room the layout leaves holds the text once scaled.
class ModelTextMeasure : public TextMeasure {
 public:
  ModelTextMeasure(const TextMeasure& device, const DpiScale& scale)
      : device_(device), scale_(scale) {}
  int Width(const std::string& text) const override {
    return scale_.ToModelCeil(device_.Width(text));
  }
  int Height() const override { return scale_.ToModelCeil(device_.Height()); }

 private:
  const TextMeasure& device_;
  DpiScale scale_;
};

}  // namespace kn::ui::win32
