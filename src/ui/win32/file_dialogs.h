// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/file_dialog.h"

namespace kn::ui::win32 {

// The open and save dialogs: Windows' own, modal to the game's window, with the model's
// title, its filters (the first one chosen), its folder and the name chosen last, and
// Russian labels on the dialog's buttons and fields. A name typed without extension in the
// save dialog gets the model's one. A typed name is one name, taken as typed: a name with a
// character no Windows file name may hold is refused with the reason, never read as another
// name, and so is a name that makes the path longer than the dialog takes (MAX_PATH). The
// working folder stays where it was.
class DialogHost : public ui::DialogHost {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  std::optional<std::string> Run(const FileDialog& dialog) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace kn::ui::win32
