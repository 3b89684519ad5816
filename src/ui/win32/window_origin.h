// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"

namespace kn::ui::win32 {

// Where a control's top left corner lies in its window's client area, every container
// between adding its offset, as the model's hit test counts them.
Point WindowOrigin(const Control& control);

}  // namespace kn::ui::win32
