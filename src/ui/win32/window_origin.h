// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/pointer.h"

namespace kn::ui::win32 {

// Where a control's top left corner lies in its window's client area, as the model counts it.
using ui::WindowOrigin;

}  // namespace kn::ui::win32
