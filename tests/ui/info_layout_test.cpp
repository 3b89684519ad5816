// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information box's parts in their places: the icon, the texts beside it broken into their
// lines, and the button at the bottom right below whichever of them ends lower.
#include "ui/info_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kn::ui {
namespace {

// Every letter 5 px wide; the bold font's lines 15 px high, the plain one's 13.
class FixedMeasure : public TextMeasure {
 public:
  explicit FixedMeasure(bool bold) : bold_(bold) {}
  int Width(const std::string& text) const override {
    return 5 * static_cast<int>(text.size());  // ASCII texts only
  }
  int Height() const override { return bold_ ? 15 : 13; }

 private:
  bool bold_;
};

InfoBoxLayout LayOut(const InfoText& info, int icon) {
  return LayOutInfoBox(info, {12, 100, icon, 88, 24, 4},
                       [](bool bold) { return std::make_unique<FixedMeasure>(bold); });
}

TEST(InfoLayout, TheTextsStandBesideTheIconEachInItsLinesAndTheButtonBelowThemAtTheRight) {
  const InfoBoxLayout layout =
      LayOut({"Caption", "Heading", {"one two three four five", "six"}}, 32);
  EXPECT_EQ(layout.icon, (Rect{12, 12, 32, 32}));
  ASSERT_EQ(layout.texts.size(), 3u);
  const InfoBoxText& heading = layout.texts[0];
  EXPECT_TRUE(heading.bold);
  EXPECT_EQ(heading.box, (Rect{56, 12, 100, 15}));
  const InfoBoxText& wrapped = layout.texts[1];
  EXPECT_FALSE(wrapped.bold);
  EXPECT_EQ(wrapped.text, "one two three four five");
  EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"one two three four", "five"}));
  EXPECT_EQ(wrapped.box, (Rect{56, 39, 100, 26}));  // a margin below the heading, two lines
  EXPECT_EQ(layout.texts[2].box, (Rect{56, 77, 100, 13}));
  // As wide as the longest line (90 px) and a margin; the button 16 px below the last text.
  EXPECT_EQ(layout.width, 56 + 90 + 12);
  EXPECT_EQ(layout.button, (Rect{158 - 12 - 88, 106, 88, 24}));
  EXPECT_EQ(layout.height, 106 + 24 + 12);
}

TEST(InfoLayout, AShortTextLeavesTheBoxAsWideAsItsButtonAndATallIconPushesTheButtonDown) {
  const InfoText short_text{"Caption", "Hi", {}};
  EXPECT_EQ(LayOut(short_text, 32).width, 88 + 12);  // the text ends at 66, short of the button
  EXPECT_EQ(LayOut(short_text, 32).button.top, 12 + 32 + 12 + 4);
  EXPECT_EQ(LayOut(short_text, 64).button.top, 12 + 64 + 12 + 4);  // below the icon, not the text
}

}  // namespace
}  // namespace kn::ui
