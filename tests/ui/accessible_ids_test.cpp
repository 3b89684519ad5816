// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each control of a window has an id of its own, inside containers and hidden ones too, and
// each id leads back to its control.
#include "ui/accessible_ids.h"

#include <gtest/gtest.h>

namespace kn::ui {
namespace {

TEST(AccessibleIds, EachControlHasAnIdOfItsOwnThatLeadsBackToIt) {
  Form form{"Form1", 200, 100};
  GroupBox group{"group", {0, 0, 100, 100}};
  Label inner{"inner", {4, 4, 50, 13}}, hidden{"hidden", {120, 4, 50, 13}};
  form.Add(group);
  group.Add(inner);
  form.Add(hidden);
  hidden.SetVisible(false);
  EXPECT_EQ(AccessibleIdOf(form, group), 1);
  EXPECT_EQ(AccessibleIdOf(form, inner), 2);
  EXPECT_EQ(AccessibleIdOf(form, hidden), 3);
  EXPECT_EQ(AccessibleIdOf(form, form), 0);  // the window itself is no control of its own
  for (const Control* control : AllControls(form))
    EXPECT_EQ(ControlOfAccessibleId(form, AccessibleIdOf(form, *control)), control);
  for (const int none : {0, 4, -1}) EXPECT_EQ(ControlOfAccessibleId(form, none), nullptr) << none;
}

}  // namespace
}  // namespace kn::ui
