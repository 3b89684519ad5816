// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/keyboard_binding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/qt/key_map.h"

namespace kn::ui::qt {

KeyboardBinding::KeyboardBinding(QWidget* window, Form& form, Dispatcher& dispatcher,
                                 WidgetOf widget_of, std::function<void()> open_menu)
    : QObject(window),
      window_(window),
      form_(form),
      keyboard_(form, dispatcher),
      widget_of_(std::move(widget_of)),
      open_menu_(std::move(open_menu)) {
  // Keys go to the widget with the focus, or to the window while none has it. A filter on those
  // alone, not on the whole application: the application's own filters (the first press's)
  // see every key before the game does.
  window_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

// Only a control's widget: the menu bar, when the keyboard walks it, keeps its keys.
void KeyboardBinding::FollowFocus(QWidget* now) {
  if (now == nullptr || now->window() != window_) return;
  const Control* control = ControlOf(now);
  if (control == nullptr) return;
  now->installEventFilter(this);
  keyboard_.Pressed(control);
}

// The control a widget stands for, or the control whose widget holds it (a notebook's tab bar).
const Control* KeyboardBinding::ControlOf(const QWidget* widget) const {
  const std::vector<Control*> stops = Keyboard::TabOrder(form_);
  for (const Control* stop : stops)
    if (widget_of_(*stop) == widget) return stop;
  for (const Control* stop : stops)
    if (const QWidget* holder = widget_of_(*stop);
        holder != nullptr && holder->isAncestorOf(widget))
      return stop;
  return nullptr;
}

bool KeyboardBinding::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  switch (keyboard_.KeyDown(KeyOf(*static_cast<QKeyEvent*>(event)))) {
    case KeyOutcome::kNotMine:
      return false;
    case KeyOutcome::kOpenMenu:
      if (open_menu_) open_menu_();
      return true;
    case KeyOutcome::kTaken:
      break;
  }
  // The focus the model moved: a shortcut's focus, which shows the frame as Tab's does.
  if (const Control* focus = keyboard_.Focus())
    if (QWidget* widget = widget_of_(*focus); widget != nullptr && !widget->hasFocus())
      widget->setFocus(Qt::ShortcutFocusReason);
  return true;
}

}  // namespace kn::ui::qt
