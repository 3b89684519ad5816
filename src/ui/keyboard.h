// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/timer.h"

namespace kn::ui {

// What the skin does after a key: nothing more (the model took it), pass it on to the system
// (not the game's), or what only the skin can do.
enum class KeyOutcome {
  kTaken,
  kNotMine,
  kOpenMenu,  // open the window's first menu, natively
};

// The keyboard of one window, whatever skin shows it: which control has the focus, Tab and
// Shift+Tab over the controls that take it, in the model's order; Space and Enter on the focused
// control; the arrows on a notebook's tabs and over the window's key grid (the digits anywhere,
// the keypad by the place of its keys); the menu's keys (MenuItem::ShortCut); F10 for the menu;
// Escape for a window that it closes. Every key that plays a control ends in the model's Click,
// which asks the hit test: a locked board ignores keys as it ignores the mouse.
class Keyboard {
 public:
  Keyboard(Form& form, Dispatcher& dispatcher);

  KeyOutcome KeyDown(const KeyPress& key);
  // A press of the pointer on a control moves the focus there too, as it would on a button.
  void Pressed(const Control* control);
  // The control with the focus: a notebook itself while the focus is on its tabs.
  Control* Focus() const { return focused_; }
  // The control that shows the focus frame: none until a key has moved the focus, so that
  // mouse players never see it.
  const Control* Framed() const { return keyboard_used_ ? focused_ : nullptr; }
  // The control a reader is on: on a notebook's tabs, the page of the tab shown, which a
  // reader knows as that tab.
  const Control* ReaderFocus() const;

  // The controls Tab visits, in order: the shown ones that take the focus, depth first, so that
  // a notebook comes before the stops of the page it shows.
  static std::vector<Control*> TabOrder(const Form& form);
  // Whether a control takes the keyboard's focus: whatever takes a click, a notebook (at its
  // tabs), a list, a table, a chart, and a value the model marks as a Tab stop.
  static bool TakesFocus(const Control& control);
  // Whether Space and Enter press the control, as a click would.
  static bool Pressable(const Control& control);

 private:
  bool Shortcut(const KeyPress& key);
  bool Board(const KeyPress& key);
  void MoveFocus(Control* control);
  void Play(Control* control);
  void TurnPage(TabbedNotebook& notebook, int step);
  void Tab(bool backwards);

  Form& form_;
  Dispatcher& dispatcher_;
  Control* focused_ = nullptr;
  bool keyboard_used_ = false;
};

}  // namespace kn::ui
