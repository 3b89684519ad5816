// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a reader finds the nodes of a window and how it walks between them: a tab's place, the
// deepest and frontmost node under a point, a node's neighbours among those shown.
#include "ui/accessible_geometry.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "ui/charts.h"

namespace kn::ui {
namespace {

// Two buttons, the second lying partly over the first, a hidden label, and a notebook of two
// pages in a group box with a chart on its second page.
struct Window {
  Window() {
    form.Add(under);
    form.Add(over);
    form.Add(hidden);
    hidden.SetVisible(false);
    form.Add(group);
    group.Add(notebook);
    notebook.Add(first);
    notebook.Add(second);
    second.Add(chart);
    notebook.SetPageIndex(1);
  }
  // Tabs of 40 x 20 side by side, at the notebook's top.
  static TabRows Tabs(const TabbedNotebook&) {
    return {{{{0, 0, 40, 20}, false, false}, {{40, 0, 40, 20}, true, true}}, 20, {0, 1}};
  }
  // What holds a point of the client area, as a skin answers in its own pixels.
  static bool Holds(const Control& node, Point at) {
    return AccessibleBounds(node, Tabs).Contains(at.x, at.y);
  }
  const Control* HitAt(Point at) const {
    return AccessibleHitTest(form, [at](const Control& node) { return Holds(node, at); });
  }

  test::AppHarness harness;
  Form form{"Form1", 400, 300};
  SpeedButton under{"under", {10, 10, 50, 40}}, over{"over", {40, 10, 50, 40}};
  Label hidden{"hidden", {100, 10, 50, 13}};
  GroupBox group{"group", {10, 60, 300, 200}};
  TabbedNotebook notebook{"notebook", {10, 10, 280, 180}};
  NotebookPage first{"first", {0, 0, 280, 160}}, second{"second", {0, 0, 280, 160}};
  BarChart chart{"chart", {4, 4, 126, 136}};
};

TEST(AccessibleGeometry, APageIsItsTabAndWhatLiesOnItIsBelowTheTabs) {
  const Window w;
  // The notebook's corner lies at (20, 70) of the client area, its page 2 px inside its frame.
  EXPECT_EQ(AccessibleBounds(w.first, Window::Tabs), (Rect{20, 70, 40, 20}));
  EXPECT_EQ(AccessibleBounds(w.second, Window::Tabs), (Rect{60, 70, 40, 20}));
  EXPECT_EQ(AccessibleBounds(w.chart, Window::Tabs), (Rect{26, 96, 126, 136}));
  // A page without a tab (the rows not laid out yet) is nowhere.
  EXPECT_EQ(AccessibleBounds(w.first, [](const TabbedNotebook&) { return TabRows{}; }), Rect{});
}

TEST(AccessibleGeometry, AHitFindsTheDeepestAndFrontmostNodeThatHoldsThePoint) {
  const Window w;
  const struct {
    Point at;
    const Control* hit;
  } kCases[] = {
      {{20, 20}, &w.under},      // the first button alone
      {{50, 20}, &w.over},       // where the second lies over the first
      {{30, 100}, &w.notebook},  // a page is its tab: the hit stops at the notebook
      {{25, 75}, &w.first},      // on the first page's tab
      {{300, 250}, &w.group},    // in the group box, beyond the notebook
      {{110, 15}, &w.form},      // where only the hidden label lies
      {{400, 10}, nullptr},      // past the window's edge
  };
  for (const auto& [at, hit] : kCases) EXPECT_EQ(w.HitAt(at), hit) << at.x << ", " << at.y;
}

TEST(AccessibleGeometry, ANodesNeighboursAreTheShownNodesBesideItUnderItsParent) {
  const Window w;
  EXPECT_EQ(AccessibleNeighbour(w.under, 1), &w.over);
  EXPECT_EQ(AccessibleNeighbour(w.over, 1), &w.group);  // past the hidden label
  EXPECT_EQ(AccessibleNeighbour(w.group, -1), &w.over);
  EXPECT_EQ(AccessibleNeighbour(w.under, -1), nullptr);
  EXPECT_EQ(AccessibleNeighbour(w.group, 1), nullptr);
  EXPECT_EQ(AccessibleNeighbour(w.second, -1), &w.first);  // the tabs, whichever page shows
  EXPECT_EQ(AccessibleNeighbour(w.form, 1), nullptr);
}

}  // namespace
}  // namespace kn::ui
