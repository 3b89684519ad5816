// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

#include "ui/key_grid.h"

class QWidget;

namespace kn::ui::qt {

class ControlWidget;

// Plays a key grid of the model from the keyboard: the digit keys anywhere in the window, the
// keypad by the place of its keys, the arrow keys between the grid's widgets. Every key that
// plays a place goes through the widget's activation, so the model decides whether it acts.
class BoardKeys : public QObject {
 public:
  using WidgetOf = std::function<QWidget*(const Control&)>;
  BoardKeys(QWidget* window, const KeyGrid& grid, WidgetOf widget_of);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Play(Control* place);

  KeyGrid grid_;
  WidgetOf widget_of_;
};

}  // namespace kn::ui::qt
