// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A notebook's tabs in rows: as few rows as let each caption show whole, the odd tabs in the
// first rows, the selected tab's row lowest, next to its page.
#include "ui/tab_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kn::ui {
namespace {

// "[" opens a row and "]" closes it; then the tab's left, top and width (each is 17 high).
std::vector<std::string> Describe(const TabRows& rows) {
  std::vector<std::string> tabs;
  for (const TabPlace& tab : rows.tabs) {
    EXPECT_EQ(tab.rect.height, 17);
    std::string text = tab.first_in_row ? "[" : "";
    text += std::to_string(tab.rect.left) + "," + std::to_string(tab.rect.top) + " " +
            std::to_string(tab.rect.width);
    if (tab.last_in_row) text += "]";
    tabs.push_back(text);
  }
  return tabs;
}

TEST(TabRows, AsFewRowsAsLetEveryCaptionShowTheSelectedRowLowest) {
  struct Case {
    const char* what;
    std::vector<int> text_widths;  // each tab is 8 px wider
    int selected;
    int width;
    std::vector<std::string> tabs;
    int height;
    std::vector<int> paint_order;
  };
  const std::vector<int> four(4, 50);
  const Case cases[] = {
      {"one row",
       four,
       1,
       400,
       {"[0,0 100", "100,0 100", "200,0 100", "300,0 100]"},
       17,
       {0, 2, 3, 1}},
      {"two rows, the first one's tab selected: the first row goes down",
       four,
       0,
       200,
       {"[0,17 100", "100,17 100]", "[0,0 100", "100,0 100]"},
       34,
       {1, 2, 3, 0}},
      {"two rows, the second one's tab selected: they stay",
       four,
       2,
       200,
       {"[0,0 100", "100,0 100]", "[0,17 100", "100,17 100]"},
       34,
       {0, 1, 3, 2}},
      {"five tabs: the first row takes the odd one, each row spread over the width",
       std::vector<int>(5, 50),
       4,
       200,
       {"[0,0 66", "66,0 67", "133,0 67]", "[0,17 100", "100,17 100]"},
       34,
       {0, 1, 2, 3, 4}},
      {"the widest caption counts: a row each, the rows below the selected move up",
       {60, 10, 10},
       0,
       100,
       {"[0,34 100]", "[0,0 100]", "[0,17 100]"},
       51,
       {1, 2, 0}},
      {"none selected: the rows in order",
       four,
       -1,
       200,
       {"[0,0 100", "100,0 100]", "[0,17 100", "100,17 100]"},
       34,
       {0, 1, 2, 3}},
      {"no tabs", {}, -1, 200, {}, 0, {}},
      {"no width", four, 0, 0, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TabRows rows = LayOutTabRows(c.text_widths, 13, c.selected, c.width);
    EXPECT_EQ(Describe(rows), c.tabs);
    EXPECT_EQ(rows.height, c.height);
    EXPECT_EQ(rows.paint_order, c.paint_order);
  }
  const TabRows two = LayOutTabRows(four, 13, 0, 200);
  EXPECT_EQ(TabAt(two, 150, 5), 3);
  EXPECT_EQ(TabAt(two, 100, 17), 1);
  EXPECT_EQ(TabAt(two, 99, 33), 0);
  EXPECT_EQ(TabAt(two, 0, 34), -1);
  EXPECT_EQ(TabAt(two, 200, 0), -1);
}

}  // namespace
}  // namespace kn::ui
