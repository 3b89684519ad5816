// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/accessible_tree.h"

#include <oleacc.h>

namespace kn::ui::win32 {
namespace {

constexpr struct {
  AccessibleRole role;
  long msaa;
} kRoles[] = {{AccessibleRole::kWindow, ROLE_SYSTEM_CLIENT},
              {AccessibleRole::kButton, ROLE_SYSTEM_PUSHBUTTON},
              {AccessibleRole::kText, ROLE_SYSTEM_STATICTEXT},
              {AccessibleRole::kStatusBar, ROLE_SYSTEM_STATUSBAR},
              {AccessibleRole::kGroup, ROLE_SYSTEM_GROUPING},
              {AccessibleRole::kTabList, ROLE_SYSTEM_PAGETABLIST},
              {AccessibleRole::kTab, ROLE_SYSTEM_PAGETAB},
              {AccessibleRole::kList, ROLE_SYSTEM_COMBOBOX},
              {AccessibleRole::kTable, ROLE_SYSTEM_TABLE},
              {AccessibleRole::kChart, ROLE_SYSTEM_CHART}};

}  // namespace

long MsaaRole(const Control& control) {
  const AccessibleRole role = AccessibleRoleOf(control);
  for (const auto& [model, msaa] : kRoles)
    if (model == role) return msaa;
  return 0;
}

long MsaaState(const AccessibleState& state) {
  return (state.invisible ? STATE_SYSTEM_INVISIBLE : 0) |
         (state.unavailable ? STATE_SYSTEM_UNAVAILABLE : 0) |
         (state.focusable ? STATE_SYSTEM_FOCUSABLE : 0) |
         (state.focused ? STATE_SYSTEM_FOCUSED : 0) |
         (state.selectable ? STATE_SYSTEM_SELECTABLE : 0) |
         (state.selected ? STATE_SYSTEM_SELECTED : 0) |
         (state.read_only ? STATE_SYSTEM_READONLY : 0);
}

}  // namespace kn::ui::win32
