// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/random.h"

#include <stdexcept>
#include <string>

namespace kn::ui {

int ScriptedRandom::Random(int n) {
  ++draws_;
  if (script_.empty()) return std::uniform_int_distribution<int>(0, n - 1)(fallback_);
  const int draw = script_.front();
  script_.pop_front();
  if (draw < 0 || draw >= n)
    throw std::logic_error("scripted draw " + std::to_string(draw) + " is outside 0.." +
                           std::to_string(n - 1));
  return draw;
}

}  // namespace kn::ui
