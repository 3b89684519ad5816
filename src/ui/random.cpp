// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/random.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace kn::ui {

// The same draws from the same seed on every system: the standard library's uniform
// distribution is its own on each (libstdc++ and libc++ differ), the engine's numbers are not.
int ScriptedRandom::FallbackDraw(int n) {
  const auto range = static_cast<std::uint32_t>(n);
  // Numbers from the top's incomplete run of n would favour the small draws.
  const std::uint32_t limit =
      std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % range;
  std::uint32_t number = 0;
  do number = static_cast<std::uint32_t>(fallback_());
  while (number >= limit);
  return static_cast<int>(number % range);
}

int ScriptedRandom::Random(int n) {
  ++draws_;
  if (script_.empty()) return FallbackDraw(n);
  const int draw = script_.front();
  script_.pop_front();
  if (draw < 0 || draw >= n)
    throw std::logic_error("scripted draw " + std::to_string(draw) + " is outside 0.." +
                           std::to_string(n - 1));
  return draw;
}

}  // namespace kn::ui
