// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "ui/controls.h"

namespace kn::ui {

// The frame that shows which control the keyboard is on: a band kFocusFrameWidth pixels
// wide, kFocusFrameReach - kFocusFrameWidth pixels in from the control's edge.
inline constexpr int kFocusFrameWidth = 3;
// How far in from a control's edge the focus frame reaches.
inline constexpr int kFocusFrameReach = 7;
// A value's frame: a band a third as wide as a cell's, a pixel clear of the text's line all
// round, so that it lies in the 3 px between two lines of values.
inline constexpr int kValueFrameWidth = 2;
inline constexpr int kValueFrameReach = kValueFrameWidth + 1;

// Where a cell's caption has to lie whole: clear of the focus frame by 2 px, so that the
// caption never touches it. In the cell's own coordinates.
Rect CaptionArea(int cell_width, int cell_height);

// How a caption measures in its font at one pixel size: its advance, the left and right edges
// of its ink (the italic overhang included) from the point it starts at, and the height of a
// line.
struct CaptionInk {
  double advance = 0;
  double ink_left = 0;
  double ink_right = 0;
  double height = 0;
};

// The largest pixel size of a font, at most its own pixel_size, at which a caption drawn
// centred lies whole inside an area of width x height: its ink on either side of the centre,
// and the height of its line. measure tells the caption's measures at a size; 2 when none
// fits.
int FittingPixelSize(int pixel_size, int width, int height,
                     const std::function<CaptionInk(int pixel_size)>& measure);

}  // namespace kn::ui
