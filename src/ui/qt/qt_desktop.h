#pragma once

namespace kn::ui::qt {

// How the desktop knows the game: the name its windows go by (WM_CLASS on X11, which the
// launcher's StartupWMClass matches), the launcher it belongs to (the app id on Wayland) and
// the window icon, the launcher's own icon built into the program. Call before any window.
void IntroduceToDesktop(const char* desktop_id);

}  // namespace kn::ui::qt
