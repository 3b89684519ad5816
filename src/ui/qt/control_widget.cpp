// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/control_widget.h"

namespace kn::ui::qt {

bool ControlWidget::InputStateChanged() {
  const bool takes_input = TakesInput();
  if (told_takes_input_ == takes_input) return false;
  told_takes_input_ = takes_input;
  return true;
}

void ControlWidget::Activate() {
  dispatcher_.Dispatch([this] { control_.Click(); });
}

}  // namespace kn::ui::qt
