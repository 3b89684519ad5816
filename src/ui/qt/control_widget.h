// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::ui::qt {

// A widget that stands for a control with a click handler. Every input that activates it (the
// mouse, a key, a screen reader's press) ends in Activate(), which asks the model's click entry:
// the model alone decides whether the control may act, a modal box open over its window too.
class ControlWidget {
 public:
  ControlWidget(Control& control, Dispatcher& dispatcher)
      : control_(control), dispatcher_(dispatcher) {}
  virtual ~ControlWidget() = default;

  bool TakesInput() const { return control_.TakesInput(); }
  void Activate();
  // Whether TakesInput() changed since readers were last told of it; true once a change, so
  // that a lock or an unlock that changes nothing for this control is not news.
  bool InputStateChanged();
  const Control& Model() const { return control_; }

 private:
  Control& control_;
  Dispatcher& dispatcher_;
  std::optional<bool> told_takes_input_;
};

}  // namespace kn::ui::qt
