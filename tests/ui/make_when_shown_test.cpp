// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second window is made when its Form is first shown, once, and not before; a watch that goes
// before then leaves the Form with no view.
#include "ui/make_when_shown.h"

#include <gtest/gtest.h>

namespace kn::ui {
namespace {

TEST(MakeWhenShown, TheWindowIsMadeOnceWhenTheFormIsFirstShown) {
  Form form{"FormHistory", 300, 200};
  form.SetVisible(false);
  int made = 0;
  const MakeWhenShown watch(form, [&made] { ++made; });
  form.SetCaption("История игр");  // a change while hidden
  EXPECT_EQ(made, 0);
  form.SetVisible(true);
  EXPECT_EQ(made, 1);
  form.SetVisible(false);
  form.SetVisible(true);
  EXPECT_EQ(made, 1);
}

TEST(MakeWhenShown, AWatchGoneBeforeTheFormShowsLeavesTheFormWithoutAView) {
  Form form{"FormHistory", 300, 200};
  form.SetVisible(false);
  int made = 0;
  {
    const MakeWhenShown watch(form, [&made] { ++made; });
  }
  form.SetVisible(true);  // would reach the watch gone (the sanitizer's build tells)
  EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace kn::ui
