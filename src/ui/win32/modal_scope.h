// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <vector>

namespace kn::ui::win32 {

// While a box or dialog is open, every other window of the game takes no input, as its owner
// does: a modal box blocks the history window too, for the mouse, the keys and a screen
// reader's press. Windows disables the box's owner itself; this disables the game's other
// top-level windows for as long as it lives, and enables again exactly those it disabled.
class ModalScope {
 public:
  explicit ModalScope(HWND owner);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  HWND owner_;
  std::vector<HWND> disabled_;
};

}  // namespace kn::ui::win32
