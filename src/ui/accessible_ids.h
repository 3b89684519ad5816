// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/accessible_tree.h"

namespace kn::ui {

// Every control of a window has an id of its own for a reader to find it by, wherever it lies
// in the tree and whether it is shown or not: 1 for the first control of AllControls, and so
// on; 0 for none.
int AccessibleIdOf(const Form& form, const Control& control);
// The control of an id, or nullptr.
Control* ControlOfAccessibleId(const Form& form, int id);

}  // namespace kn::ui
