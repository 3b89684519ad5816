// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

#include "ui/caption_fit.h"
#include "ui/chart_layout.h"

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

}  // namespace kn::ui::win32
