// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/control_widget.h"

#include <QApplication>
#include <QWidget>

namespace kn::ui::qt {

bool ControlWidget::TakesInput() const {
  return control_.TakesInput() && !BlockedByModalWindow(dynamic_cast<const QWidget&>(*this));
}

bool ControlWidget::InputStateChanged() {
  const bool takes_input = TakesInput();
  if (told_takes_input_ == takes_input) return false;
  told_takes_input_ = takes_input;
  return true;
}

void ControlWidget::Activate() {
  if (BlockedByModalWindow(dynamic_cast<const QWidget&>(*this))) return;
  dispatcher_.Dispatch([this] { control_.Click(); });
}

bool BlockedByModalWindow(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != widget.window();
}

}  // namespace kn::ui::qt
