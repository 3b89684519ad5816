// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QStyle;

namespace kn::ui::qt {

// A new instance of the one style the game draws with.
QStyle* NewDesignStyle();

// The game draws with the design's fonts, palette and one fixed style on every desktop: a
// platform theme's fonts and colours, -style, QT_STYLE_OVERRIDE and dark schemes change
// nothing in it. Call before the application object is made.
void IgnoreDesktopLook();

// Call once the application object exists, before any window.
void UseDesignLook();

}  // namespace kn::ui::qt
