// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

namespace kn::ui::qt {

// Keeps a window that widens on its screen: a window that would now cross the screen's right
// edge moves left just enough, never past the left edge; when it narrows again it goes back
// where it stood, unless the player has moved it meanwhile.
class WindowPlacement {
 public:
  // frame: the window's frame with its new size, at its place; screen: the free area of
  // the screen it is on. Gives where the frame's top left corner belongs.
  QPoint Resized(const QRect& frame, const QRect& screen);

 private:
  std::optional<QPoint> stood_;  // where it stood before it was moved aside
  QPoint moved_to_;
};

}  // namespace kn::ui::qt
