// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/keys.h"

class QKeyEvent;

namespace kn::ui::qt {

// The game's key for a key Qt delivers, with its modifiers.
KeyPress KeyOf(const QKeyEvent& event);

}  // namespace kn::ui::qt
