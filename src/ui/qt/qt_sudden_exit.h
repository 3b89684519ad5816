// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace kn::ui::qt {

// Qt ends the program on its own when the display connection is lost (the X server or the
// Wayland compositor gone, the window killed by the window system): it reports the loss as a
// warning and exits at once, with no event the game could handle. The warning, and an exit
// from anywhere but main's return, are the last moments to save: save runs at the first of
// them, once, while this object lives.
class SaveOnSuddenExit {
 public:
  explicit SaveOnSuddenExit(std::function<void()> save);
  ~SaveOnSuddenExit();
  SaveOnSuddenExit(const SaveOnSuddenExit&) = delete;
  SaveOnSuddenExit& operator=(const SaveOnSuddenExit&) = delete;
};

}  // namespace kn::ui::qt
