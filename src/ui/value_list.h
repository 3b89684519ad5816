// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace kn::ui {

// A hidden list of name=value lines, kept as the bytes they were read as.
class ValueList : public Control {
 public:
  using Control::Control;
  std::vector<std::string>& Lines() { return lines_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace kn::ui
