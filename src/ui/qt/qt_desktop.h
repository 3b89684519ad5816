// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::ui::qt {

// How the desktop knows the game: the name its windows go by (WM_CLASS on X11, which the
// launcher's StartupWMClass matches) and the launcher it belongs to (the app id on Wayland).
// Call before any window.
void IntroduceToDesktop(const char* desktop_id);

// Gives the game's windows the launcher's own icon, built into the program, at every size it
// was drawn at. Reading the images takes several milliseconds that the first frame need not
// wait for: windows already shown take it up.
void ShowDesktopIcon();

}  // namespace kn::ui::qt
