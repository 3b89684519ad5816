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

}  // namespace kn::ui::win32
