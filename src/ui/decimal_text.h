// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kn::ui {

// A number in plain decimal with `decimals` (0 to 3) digits after the point: rounded from the
// value's exact binary digits to the nearest, halfway away from zero (0.25 -> "0.3", 0.15,
// a hair below, -> "0.1"), with a minus for any negative value, "-0.0" too. Worked out here
// rather than by the C++ or C library, whose float-to-text is missing from some (WebAssembly's
// libc++) and follows the system locale in others, so that every build writes the same text.
std::string DecimalText(double value, int decimals);

}  // namespace kn::ui
