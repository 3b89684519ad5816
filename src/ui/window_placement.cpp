// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <algorithm>

namespace kn::ui {

Rect FitInside(const Rect& frame, const Rect& area, int min_width, int min_height) {
  const int width = std::max(min_width, std::min(frame.width, area.width));
  const int height = std::max(min_height, std::min(frame.height, area.height));
  // A window larger than the area keeps its top left corner on it: the title bar stays in reach.
  const int left = std::max(area.left, std::min(frame.left, area.left + area.width - width));
  const int top = std::max(area.top, std::min(frame.top, area.top + area.height - height));
  return {left, top, width, height};
}

Point WindowPlacement::Resized(const Rect& frame, const Rect& screen) {
  const Point at{frame.left, frame.top};
  const int screen_end = screen.left + screen.width;  // the first column past the screen
  if (stood_) {
    const Point back = *stood_;
    stood_.reset();
    if (at != moved_to_) return at;  // the player moved it
    // Back where it stood, if it now fits there.
    if (back.x + frame.width <= screen_end) return back;
  }
  if (frame.left + frame.width <= screen_end) return at;
  const int left = std::max(screen.left, screen_end - frame.width);
  if (left == frame.left) return at;
  stood_ = at;
  moved_to_ = {left, frame.top};
  return moved_to_;
}

}  // namespace kn::ui
