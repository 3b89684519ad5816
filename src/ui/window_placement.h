// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "ui/controls.h"

namespace kn::ui {

// Keeps a window that widens on its screen: a window that would now cross the screen's right
// edge moves left just enough, never past the left edge; when it narrows again it goes back
// where it stood, unless the player has moved it meanwhile.
// Where a window's frame belongs inside the free area of its screen: where it was wanted if it
// fits, moved in just enough where it would cross an edge, and smaller where the area is
// smaller than the frame, but never below its minimum size.
Rect FitInside(const Rect& frame, const Rect& area, int min_width, int min_height);

class WindowPlacement {
 public:
  // frame: the window's frame with its new size, at its place; screen: the free area of
  // the screen it is on, both in the desktop's pixels. Gives where the frame's top left
  // corner belongs.
  Point Resized(const Rect& frame, const Rect& screen);

 private:
  std::optional<Point> stood_;  // where it stood before it was moved aside
  Point moved_to_;
};

}  // namespace kn::ui
