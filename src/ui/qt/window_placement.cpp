// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window_placement.h"

#include <algorithm>

namespace kn::ui::qt {

QPoint WindowPlacement::Resized(const QRect& frame, const QRect& screen) {
  if (stood_) {
    const QPoint back = *stood_;
    stood_.reset();
    if (frame.topLeft() != moved_to_) return frame.topLeft();  // the player moved it
    // Back where it stood, if it now fits there.
    if (QRect(back, frame.size()).right() <= screen.right()) return back;
  }
  if (frame.right() <= screen.right()) return frame.topLeft();
  const int left = std::max(screen.left(), screen.right() + 1 - frame.width());
  if (left == frame.left()) return frame.topLeft();
  stood_ = frame.topLeft();
  moved_to_ = QPoint(left, frame.top());
  return moved_to_;
}

}  // namespace kn::ui::qt
