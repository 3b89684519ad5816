// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "ui/keys.h"

namespace kn::ui::web {

// A key of the page (KeyboardEvent.code, which names the key by its place whatever the layout)
// as the model's key.
KeyPress KeyOf(std::string_view code, unsigned modifiers, bool repeat);

}  // namespace kn::ui::web
