// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <vector>

#include "ui/controls.h"

namespace kn::ui::win32 {

// What a screen reader meets in the game's window, whose controls are drawn and not windows:
// the model's controls as a tree of accessible objects. A control without a role (a bevel, a
// clip) says nothing and is left out; a notebook holds its pages as tabs, and only the shown
// page holds its controls.

// The ROLE_SYSTEM_ value of a control, 0 for one a reader does not meet.
long AccessibleRole(const Control& control);
// The controls a reader finds under a control, in the model's order: those a view shows.
std::vector<Control*> AccessibleChildren(const Control& control);
// Whether a view shows the control now: it, every container it lies in and, in a notebook,
// its page.
bool ShownToReader(const Control& control);
// Whether the player can press the control (a cell, the message panel): a button to a reader.
bool IsPressable(const Control& control);

// Every control below the form, depth first.
std::vector<Control*> AllControls(const Form& form);
// Every control of the window has an id of its own for the events that name it, negative so
// that it never reads as a child's index: -1 for the first control of AllControls.
long EventIdOf(const Form& form, const Control& control);
// The control of an id, or nullptr.
Control* ControlOfEventId(const Form& form, long id);

}  // namespace kn::ui::win32
