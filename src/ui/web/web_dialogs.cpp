// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/web_dialogs.h"

namespace kn::ui::web {

std::optional<std::string> WebDialogHost::Run(const FileDialog&) {
  return std::nullopt;
}

}  // namespace kn::ui::web
