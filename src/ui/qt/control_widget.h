// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls.h"
#include "ui/timer.h"

class QPainter;
class QWidget;

namespace kn::ui::qt {

// A widget that stands for a control with a click handler. Every input that activates it (the
// mouse, a key, a screen reader's press) ends in Activate(), which asks the model's click entry:
// the model alone decides whether the control may act.
class ControlWidget {
 public:
  ControlWidget(Control& control, Dispatcher& dispatcher)
      : control_(control), dispatcher_(dispatcher) {}
  virtual ~ControlWidget() = default;

  const Control& Model() const { return control_; }
  void Activate() {
    dispatcher_.Dispatch([this] { control_.Click(); });
  }

 private:
  Control& control_;
  Dispatcher& dispatcher_;
};

// Space and Enter activate a focused control; held down, they do not repeat.
bool IsActivationKey(int key);

// The frame that shows which control the keyboard is on, drawn only once the keyboard has
// moved the focus, so that mouse players never see it.
void DrawFocusFrame(QPainter& painter, const QWidget& widget);
// How far in from a control's edge the focus frame reaches.
constexpr int kFocusFrameReach = 7;

}  // namespace kn::ui::qt
