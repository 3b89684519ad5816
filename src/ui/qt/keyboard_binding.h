// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

#include "ui/keyboard.h"

class QWidget;

namespace kn::ui::qt {

// A window's keys go to the model's keyboard (ui/keyboard.h), which decides what they do; Qt
// gets only those the model leaves. The model's focus is the widgets' focus, so that readers hear
// it and the frame shows, and a focus the pointer moved is the model's too.
class KeyboardBinding : public QObject {
 public:
  using WidgetOf = std::function<QWidget*(const Control&)>;
  // open_menu opens the window's first menu, for F10; none for a window without menus.
  KeyboardBinding(QWidget* window, Form& form, Dispatcher& dispatcher, WidgetOf widget_of,
                  std::function<void()> open_menu = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Control* ControlOf(const QWidget* widget) const;
  void FollowFocus(QWidget* now);

  QWidget* window_;
  Form& form_;
  Keyboard keyboard_;
  WidgetOf widget_of_;
  std::function<void()> open_menu_;
};

}  // namespace kn::ui::qt
