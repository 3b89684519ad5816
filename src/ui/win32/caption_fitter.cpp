// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/caption_fitter.h"

#include "ui/caption_fit.h"
#include "ui/win32/gdi_text_measure.h"

namespace kn::ui::win32 {

HFONT CaptionFitter::Fitted(HDC dc, const Control& cell) {
  const Rect& b = cell.Bounds();
  for (const Fit& fit : fits_)
    if (fit.caption == cell.Caption() && fit.font == cell.GetFont() && fit.width == b.width &&
        fit.height == b.height)
      return fit.fitted;
  const Rect area = CaptionArea(b.width, b.height);
  Font sized = cell.GetFont();
  sized.pixel_height =
      FittingPixelSize(sized.pixel_height, area.width, area.height, [&](int pixel_size) {
        Font font = cell.GetFont();
        font.pixel_height = pixel_size;
        return GdiTextMeasure(dc, fonts_.Get(font)).Ink(cell.Caption());
      });
  return fits_
      .emplace_back(Fit{cell.Caption(), cell.GetFont(), b.width, b.height, fonts_.Get(sized)})
      .fitted;
}

}  // namespace kn::ui::win32
