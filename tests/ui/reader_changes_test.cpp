// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a reader is still to be told of a window: each change once, and nothing where nothing
// changed.
#include "ui/reader_changes.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace kn::ui {
namespace {

struct Window {
  Window() {
    form.Add(cover);
    form.Add(cell);
    form.Add(label);
  }
  test::AppHarness harness;
  Form form{"Form1", 200, 100};
  Bevel cover{"cover", {0, 0, 60, 60}};  // lies behind the cell until brought to the front
  SpeedButton cell{"cell", {10, 10, 40, 40}};
  Label label{"label", {60, 10, 100, 13}};
};

TEST(ReaderChanges, EachChangeIsToldOnceAndWhatDidNotChangeNever) {
  Window w;
  ReaderChanges changes(w.form);
  using Change = ReaderChanges::Change;
  EXPECT_EQ(changes.Tell(w.cell), Change{});  // as it was made
  w.cell.SetCaption("X");
  EXPECT_EQ(changes.Tell(w.cell), (Change{true, false, false}));
  EXPECT_EQ(changes.Tell(w.cell), Change{});
  w.form.BringToFront(w.cover);  // the cell unavailable now
  EXPECT_EQ(changes.Tell(w.cell), (Change{false, true, false}));
  w.label.SetVisible(false);  // hidden: no other state for it
  EXPECT_EQ(changes.Tell(w.label), (Change{false, false, true}));
  w.label.SetVisible(true);
  w.label.SetCaption("Ход Cpu");
  EXPECT_EQ(changes.Tell(w.label), (Change{true, false, true}));
}

TEST(ReaderChanges, TheFocusIsToldWhereItMovesAndThatItLeftTheWindow) {
  Window w;
  ReaderChanges changes(w.form);
  EXPECT_FALSE(changes.FocusMoved(nullptr));  // nowhere, as before
  EXPECT_TRUE(changes.FocusMoved(&w.cell));
  EXPECT_FALSE(changes.FocusMoved(&w.cell));
  EXPECT_TRUE(changes.FocusMoved(nullptr));
}

}  // namespace
}  // namespace kn::ui
