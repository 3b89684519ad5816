// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/file_dialog.h"

namespace kn::ui::web {

// The file commands' dialogs in the page. This first one answers every dialog as cancelled.
class WebDialogHost : public DialogHost {
 public:
  std::optional<std::string> Run(const FileDialog& dialog) override;
};

}  // namespace kn::ui::web
