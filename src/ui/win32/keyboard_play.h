// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <vector>

#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::ui::win32 {

// The keyboard in the game's window, whose controls are drawn, not windows: which control
// has the focus, Tab and Shift+Tab over the controls that take clicks, the notebooks' tabs and
// the values the model marks as Tab stops, in the model's order, Space and Enter on the focused
// one, the arrows on a notebook's tabs, and the window's key grid (the digits anywhere, the
// keypad by the place of its keys, the arrows from the focused place). Every key that plays
// a control ends in the model's Click, which asks the hit test: a locked board ignores keys.
class KeyboardPlay {
 public:
  KeyboardPlay(Form& form, Dispatcher& dispatcher);

  // A key pressed (WM_KEYDOWN's wparam and lparam); true when it was the game's.
  bool KeyDown(WPARAM key, LPARAM flags);
  // A mouse press on a control moves the focus there too, as it would on a button.
  void Pressed(Control* control);
  // The control that shows the focus frame: none until the keyboard has moved the focus,
  // so that mouse players never see it.
  const Control* Framed() const { return keyboard_used_ ? focused_ : nullptr; }
  // The control with the focus, framed or not, for a screen reader: on a notebook's tabs, the
  // page of the tab shown, which a reader knows as that tab.
  const Control* Focused() const;

  // The controls Tab visits, in order: the shown buttons, panels, notebooks and Tab stops, depth
  // first, so that a notebook comes before the stops of the page it shows.
  static std::vector<Control*> TabOrder(const Form& form);

 private:
  void MoveFocus(Control* control);
  void Play(Control* place);
  void TurnPage(TabbedNotebook& notebook, int step);
  void Tab(bool backwards);

  Form& form_;
  Dispatcher& dispatcher_;
  Control* focused_ = nullptr;
  bool keyboard_used_ = false;
};

}  // namespace kn::ui::win32
