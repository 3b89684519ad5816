// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/window_origin.h"

namespace kn::ui::win32 {

Point WindowOrigin(const Control& control) {
  Point origin;
  // The window itself, the one without a parent, is the origin.
  for (const Control* c = &control; c->Parent() != nullptr; c = c->Parent()) {
    origin.x += c->Bounds().left;
    origin.y += c->Bounds().top;
  }
  return origin;
}

}  // namespace kn::ui::win32
