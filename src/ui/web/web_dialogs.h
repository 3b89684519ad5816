// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/file_dialog.h"

namespace kn::ui::web {

// The file commands' dialogs in the page (page/file_dialogs.js): the game waits for the player's
// answer there. An open gives a file of the game folder or one put under /uploads/ from the
// player's computer; a save gives a path under /downloads/, which the page hands to the player
// once the file is written there.
class WebDialogHost : public DialogHost {
 public:
  std::optional<std::string> Run(const FileDialog& dialog) override;
};

}  // namespace kn::ui::web
