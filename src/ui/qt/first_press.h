// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace kn::ui::qt {

// Runs work once, as the player first presses a key or a mouse button anywhere in the
// program, before that press is handled: for what nothing before the player's first act
// can need.
void OnFirstPress(std::function<void()> work);

}  // namespace kn::ui::qt
