// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/modal_block.h"

#include <utility>

namespace kn::ui {

ModalBlock::ModalBlock(std::vector<Form*> windows) : windows_(std::move(windows)) {
  for (Form* window : windows_) window->ChangeBlocks(+1);
}

ModalBlock::~ModalBlock() {
  for (Form* window : windows_) window->ChangeBlocks(-1);
}

}  // namespace kn::ui
