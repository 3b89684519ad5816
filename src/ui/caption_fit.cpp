// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/caption_fit.h"

#include <algorithm>

namespace kn::ui {

Rect CaptionArea(int cell_width, int cell_height) {
  constexpr int kMargin = kFocusFrameReach + 2;
  return {kMargin, kMargin, cell_width - 2 * kMargin, cell_height - 2 * kMargin};
}

int FittingPixelSize(int pixel_size, int width, int height,
                     const std::function<CaptionInk(int pixel_size)>& measure) {
  int size = pixel_size;
  for (; size > 1; --size) {
    const CaptionInk ink = measure(size);
    // The ink on either side of the centre the caption is drawn at.
    const double half_advance = ink.advance / 2;
    const double half_width = std::max(half_advance - ink.ink_left, ink.ink_right - half_advance);
    if (2 * half_width <= width && ink.height <= height) return size;
  }
  return std::min(pixel_size, 2);
}

}  // namespace kn::ui
