#pragma once

#include <QPalette>
#include <QString>

namespace kn::ui::qt {

// The light colours the window was designed in: black text on a light button face. The game
// window keeps them whatever the desktop's theme, so its red, blue, green and olive texts stay
// readable under a dark one.
QPalette DesignPalette();

// The menu bar drawn whole by a style sheet in a palette's colours: the platform style would
// underline each title on its own, a faint broken line, and a style sheet takes no colours
// from the window's palette by itself.
QString MenuBarStyleSheet(const QPalette& palette);

}  // namespace kn::ui::qt
