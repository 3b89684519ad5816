// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A paragraph broken into lines at its spaces, each line within the width.
#include "ui/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kn::ui {
namespace {

// Every byte one pixel wide.
class ByteMeasure : public TextMeasure {
 public:
  int Width(const std::string& text) const override { return static_cast<int>(text.size()); }
  int Height() const override { return 1; }
};

TEST(TextLines, AsManyWordsOnALineAsFitAWordTooWideAlone) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {""}},
      {"one", 10, {"one"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 6, {"one", "two", "three"}},
      {"one two three", 13, {"one two three"}},
      {"a (Ctrl+N) b", 5, {"a", "(Ctrl+N)", "b"}},
      {"spaces  twice ", 8, {"spaces", "twice"}},
  };
  const ByteMeasure measure;
  for (const Case& c : cases)
    EXPECT_EQ(BreakIntoLines(c.text, c.width, measure), c.lines) << c.text << " in " << c.width;
}

}  // namespace
}  // namespace kn::ui
