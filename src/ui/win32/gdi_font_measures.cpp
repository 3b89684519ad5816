// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/gdi_font_measures.h"

#include "ui/win32/gdi_text_measure.h"

namespace kn::ui::win32 {
namespace {

// A memory device context of its own, with the font selected while the measure lives.
class OwnedTextMeasure : public TextMeasure {
 public:
  OwnedTextMeasure(HFONT font, const DpiScale& scale)
      : dc_(CreateCompatibleDC(nullptr)), device_(dc_, font), model_(device_, scale) {}
  ~OwnedTextMeasure() override { DeleteDC(dc_); }
  OwnedTextMeasure(const OwnedTextMeasure&) = delete;
  OwnedTextMeasure& operator=(const OwnedTextMeasure&) = delete;
  int Width(const std::string& text) const override { return model_.Width(text); }
  int Height() const override { return model_.Height(); }
  const GdiTextMeasure& Device() const { return device_; }

 private:
  HDC dc_;
  GdiTextMeasure device_;
  ModelTextMeasure model_;
};

}  // namespace

std::unique_ptr<TextMeasure> GdiFontMeasures::In(const Font& font) const {
  return std::make_unique<OwnedTextMeasure>(fonts_.Get(font, scale_), scale_);
}

CaptionInk GdiFontMeasures::InkAt(const Font& font, int device_pixel_size,
                                  const std::string& text) const {
  Font sized = font;
  sized.pixel_height = device_pixel_size;
  return OwnedTextMeasure(fonts_.Get(sized), scale_).Device().Ink(text);
}

}  // namespace kn::ui::win32
