// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/controls.h"

namespace kn::ui {

// A box or dialog open over the game's windows, for as long as it lives: each of them is
// Blocked, so that neither a click nor a key nor a reader's press reaches it, whatever skin
// shows it. Blocks nest, as a box opened from a dialog does.
class ModalBlock {
 public:
  explicit ModalBlock(std::vector<Form*> windows);
  ~ModalBlock();
  ModalBlock(const ModalBlock&) = delete;
  ModalBlock& operator=(const ModalBlock&) = delete;

 private:
  std::vector<Form*> windows_;
};

}  // namespace kn::ui
