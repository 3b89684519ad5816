// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace kn::ui {
namespace {

// The narrow and the wide window of the game at scale 2, on screens side by side.
struct Size {
  int width = 0;
  int height = 0;
};
constexpr Size kNarrow{582, 822}, kWide{1466, 784};
constexpr Rect kLeftScreen{0, 0, 1600, 1200}, kRightScreen{1600, 0, 1280, 1024};

struct Step {
  Point at;  // where the frame stands when it takes the size
  Size size;
  Point goes;  // where it belongs then
};

struct Case {
  const char* what;
  Rect screen;
  std::vector<Step> steps;
};

TEST(WindowPlacement, WideningStaysOnTheScreenAndNarrowingGoesBack) {
  const Case cases[] = {
      {"fits where it stands", kLeftScreen, {{{100, 50}, kWide, {100, 50}}}},
      {"crosses the right edge: left just enough, and back",
       kLeftScreen,
       {{{509, 189}, kWide, {134, 189}}, {{134, 189}, kNarrow, {509, 189}}}},
      {"wider than the screen: at its left edge",
       Rect{0, 0, 1024, 768},
       {{{300, 10}, kWide, {0, 10}}, {{0, 10}, kNarrow, {300, 10}}}},
      {"moved by the player meanwhile: stays where he put it",
       kLeftScreen,
       {{{509, 189}, kWide, {134, 189}}, {{40, 300}, kNarrow, {40, 300}}}},
      {"after the player's move, a new widening starts afresh",
       kLeftScreen,
       {{{509, 189}, kWide, {134, 189}},
        {{40, 300}, kNarrow, {40, 300}},
        {{1000, 300}, kWide, {134, 300}},
        {{134, 300}, kNarrow, {1000, 300}}}},
      {"on the right-hand screen, its own edges count",
       kRightScreen,
       {{{2000, 100}, kWide, {1600, 100}}, {{1600, 100}, kNarrow, {2000, 100}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowPlacement placement;
    for (const Step& step : c.steps) {
      const Point goes =
          placement.Resized({step.at.x, step.at.y, step.size.width, step.size.height}, c.screen);
      EXPECT_EQ(goes, step.goes) << "at " << step.at.x << "," << step.at.y << " to " << goes.x
                                 << "," << goes.y;
      EXPECT_GE(goes.x, c.screen.left);
    }
  }
}

// A second window opened beside the game: where it fits it stays as wanted; it moves in from
// an edge it would cross, and shrinks to a small screen's free area, never below its minimum.
TEST(FitInside, KeepsAWindowWithinTheFreeAreaOfItsScreen) {
  struct Case {
    const char* what;
    Rect frame;
    Rect area;
    Rect fitted;
  };
  const Case cases[] = {
      {"fits", {100, 100, 900, 620}, {0, 0, 1920, 1050}, {100, 100, 900, 620}},
      {"crosses the right and bottom edges", {500, 300, 900, 620}, {0, 0, 1366, 738},
       {466, 118, 900, 620}},
      {"larger than the area", {41, 60, 1350, 930}, {0, 0, 1024, 738}, {0, 0, 1024, 738}},
      {"the minimum beats a tiny area", {41, 60, 900, 620}, {0, 24, 500, 400}, {0, 24, 560, 420}},
      {"an area that does not start at 0", {1500, 10, 900, 620}, {1366, 28, 1280, 996},
       {1500, 28, 900, 620}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitInside(c.frame, c.area, 560, 420), c.fitted) << c.what;
}

}  // namespace
}  // namespace kn::ui
