// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/accessible_tree.h"

namespace kn::ui::win32 {

// The model's tree for readers (ui/accessible_tree.h) in MSAA's words.

// The ROLE_SYSTEM_ value of a control, 0 for one a reader does not meet.
long MsaaRole(const Control& control);
// The STATE_SYSTEM_ bits of a state.
long MsaaState(const AccessibleState& state);

// Every control of the window has an id of its own for the events that name it, negative so
// that it never reads as a child's index: -1 for the first control of AllControls.
long EventIdOf(const Form& form, const Control& control);
// The control of an id, or nullptr.
Control* ControlOfEventId(const Form& form, long id);

}  // namespace kn::ui::win32
