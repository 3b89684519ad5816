// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A cell's caption at the largest size of its font that lies whole inside the focus frame:
// a draw's "Ничья" shrinks, a mark keeps its size.
#include "ui/caption_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kn::ui {
namespace {

TEST(CaptionFit, TheLargestSizeAtWhichTheInkAndTheLineFit) {
  // A caption's measures for each pixel of its font's size.
  struct Case {
    const char* what;
    CaptionInk per_pixel;
    int pixel_size;
    int width, height;
    int fits;
  };
  const Case cases[] = {
      // The ink 1.7 px a pixel either side of the centre: 3.4 x 21 = 71.4 fits in 72.
      {"a draw's wide caption shrinks, its italic overhang counted",
       {3, 0.1, 3.2, 1.2},
       32,
       72,
       62,
       21},
      {"without the overhang it would be larger", {3, 0.1, 3.0, 1.2}, 32, 72, 62, 24},
      {"ink left of its start counts as well", {3, -0.5, 3.0, 1.2}, 32, 72, 62, 18},
      {"a mark keeps its own size", {0.7, 0.05, 0.65, 1.2}, 32, 72, 62, 32},
      {"the line's height may decide", {3, 0.1, 3.2, 1.2}, 32, 200, 20, 16},
      {"nothing fits: 2 px", {3, 0.1, 3.2, 1.2}, 32, 2, 2, 2},
      {"a font of 1 px stays", {3, 0.1, 3.2, 1.2}, 1, 2, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int largest_asked = 0;
    const int size = FittingPixelSize(c.pixel_size, c.width, c.height, [&](int pixels) {
      largest_asked = std::max(largest_asked, pixels);
      const CaptionInk& p = c.per_pixel;
      return CaptionInk{p.advance * pixels, p.ink_left * pixels, p.ink_right * pixels,
                        p.height * pixels};
    });
    EXPECT_EQ(size, c.fits);
    EXPECT_LE(largest_asked, c.pixel_size) << "never larger than the font's own size";
  }
  // Clear of the focus frame, which reaches 7 px in, by 2 px.
  EXPECT_EQ(CaptionArea(90, 80), (Rect{9, 9, 72, 62}));
}

}  // namespace
}  // namespace kn::ui
