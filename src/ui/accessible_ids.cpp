// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_ids.h"

#include <algorithm>
#include <vector>

namespace kn::ui {

int AccessibleIdOf(const Form& form, const Control& control) {
  const std::vector<Control*> controls = AllControls(form);
  const auto at = std::find(controls.begin(), controls.end(), &control);
  return at == controls.end() ? 0 : static_cast<int>(at - controls.begin()) + 1;
}

Control* ControlOfAccessibleId(const Form& form, int id) {
  const std::vector<Control*> controls = AllControls(form);
  return id >= 1 && id <= static_cast<int>(controls.size())
             ? controls[static_cast<std::size_t>(id - 1)]
             : nullptr;
}

}  // namespace kn::ui
