// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::ui::qt {

// Lets screen readers see the game's own widgets: a control with a click handler is a button
// that is unavailable while the model would ignore it and whose press goes through the model;
// a status bar is a status bar. Names come from the model (Control::AccessibleName). Safe to
// call more than once.
void InstallAccessibleControls();

}  // namespace kn::ui::qt
