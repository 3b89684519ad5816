// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/caption_fitter.h"

#include "ui/caption_fit.h"
#include "ui/win32/gdi_text_measure.h"

namespace kn::ui::win32 {

// Fitted in the device's pixels, in the fonts as they are drawn: a font scaled up is not
// exactly as much wider as its size says.
HFONT CaptionFitter::Fitted(HDC dc, const Control& cell, const DpiScale& scale) {
  const Rect& b = cell.Bounds();
  const RECT cell_box = scale.ToDevice(Rect{0, 0, b.width, b.height});
  Font drawn = cell.GetFont();
  drawn.pixel_height = scale.ToDevice(drawn.pixel_height);
  for (const Fit& fit : fits_)
    if (fit.caption == cell.Caption() && fit.font == drawn && fit.width == cell_box.right &&
        fit.height == cell_box.bottom)
      return fit.fitted;
  const RECT area = scale.ToDevice(CaptionArea(b.width, b.height));
  Font sized = drawn;
  sized.pixel_height = FittingPixelSize(
      drawn.pixel_height, area.right - area.left, area.bottom - area.top, [&](int pixel_size) {
        Font font = drawn;
        font.pixel_height = pixel_size;
        return GdiTextMeasure(dc, fonts_.Get(font)).Ink(cell.Caption());
      });
  return fits_
      .emplace_back(Fit{cell.Caption(), drawn, cell_box.right, cell_box.bottom, fonts_.Get(sized)})
      .fitted;
}

}  // namespace kn::ui::win32
