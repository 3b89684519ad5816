// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace kn::ui::qt {

// The light colours the window was designed in: black text on a light button face. The game
// window keeps them whatever the desktop's theme, so its red, blue, green and olive texts stay
// readable under a dark one.
QPalette DesignPalette();

}  // namespace kn::ui::qt
