// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::ui {

// What a screen reader meets in a window, whatever skin shows it: the model's controls as a
// tree of nodes, each with a role, a name (Control::AccessibleName), a state and a default
// action. A control without a role (a bevel, a clip) says nothing and is left out; a notebook
// holds its pages as tabs, and only the shown page holds its controls. News comes as it is
// announced (Control::Announce), through the view of the control that brings it.

enum class AccessibleRole {
  kNone,
  kWindow,  // the form: the window's client area
  kButton,  // what the player can press: a cell, the message panel, a push button
  kText,
  kStatusBar,
  kGroup,
  kTabList,  // a notebook
  kTab,      // a notebook's page, as its tab
  kList,     // a drop-down list
  kTable,
  kChart,
};

struct AccessibleState {
  bool invisible = false;
  bool unavailable = false;  // a button the model would not let act now
  bool focusable = false;
  bool focused = false;
  bool selectable = false;
  bool selected = false;  // the tab of the page shown
  bool read_only = false;
  friend bool operator==(const AccessibleState&, const AccessibleState&) = default;
};

enum class AccessibleAction { kNone, kPress, kSwitch };

AccessibleRole AccessibleRoleOf(const Control& control);
// The nodes under a node, in the model's order: those a view shows.
std::vector<Control*> AccessibleChildren(const Control& control);
// Whether a view shows the control now: it, every container it lies in and, in a notebook,
// its page.
bool ShownToReader(const Control& control);
// focus is the node the keyboard is on (Keyboard::ReaderFocus), none while the window does not
// have the keyboard.
AccessibleState AccessibleStateOf(const Control& control, const Control* focus);
AccessibleAction DefaultActionOf(const Control& control);
// The default action, through the model as a click is: a press asks the hit test, so a locked
// board ignores it; a tab turns its notebook to its page. False, and nothing done, while a
// modal box blocks the control's window (Form::Blocked).
bool DoDefaultAction(Control& control, Dispatcher& dispatcher);
// Every control below the form, depth first.
std::vector<Control*> AllControls(const Form& form);

}  // namespace kn::ui
