// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "stats/autosave.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace kn::app {

// Every way the program ends saves the statistics as "Выход" does, so that nothing a
// player did is lost silently: the window's close button, the window manager's close, a
// logout, and the termination signals.
class Ending {
 public:
  Ending(ui::Application& app, ui::Form& form, const stats::AutoSave& autosave)
      : app_(app), form_(form), autosave_(autosave) {}

  // The desktop closes the window: true when it may close. After a failed save the error
  // box says why and asks whether to close without saving.
  bool CloseQuery();
  // Saves and closes the window without asking anything, as at a termination signal.
  // Answers why the save failed, empty when it did not.
  std::string EndQuietly();

 private:
  ui::Application& app_;
  ui::Form& form_;
  const stats::AutoSave& autosave_;
  bool without_saving_agreed_ = false;
};

}  // namespace kn::app
