// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts' pictures as every skin paints them: plot, axes, bars, points, record lines,
// legend and labels, measured in a font of 6 px a letter and 13 px a line.
#include "ui/chart_layout.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kn::ui {
namespace {

struct SixPixelFont : TextMeasure {
  int Width(const std::string& text) const override {
    int letters = 0;
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    return 6 * letters;
  }
  int Height() const override { return 13; }
};

std::string Describe(const RectF& r) {
  std::ostringstream out;
  out << r.left << "," << r.top << " " << r.width << "x" << r.height;
  return out.str();
}

std::string Describe(const ChartShape& shape) {
  std::ostringstream out;
  out << std::hex;
  if (const auto* fill = std::get_if<ChartFill>(&shape)) {
    out << "fill " << Describe(fill->rect) << " #" << fill->color;
  } else if (const auto* line = std::get_if<ChartLine>(&shape)) {
    out << (line->dashed ? "dashes " : "line ") << std::dec << line->from.x << "," << line->from.y
        << "-" << line->to.x << "," << line->to.y << std::hex << " #" << line->color;
  } else if (const auto* text = std::get_if<ChartText>(&shape)) {
    const char* align[] = {"left", "centre", "right"};
    const char* valign[] = {"top", "centre", "bottom", "baseline"};
    out << "'" << text->text << "' ";
    if (text->valign == ChartText::VAlign::kBaseline)
      out << "at " << std::dec << text->box.left << "," << text->box.top;
    else
      out << align[int(text->align)] << "/" << valign[int(text->valign)] << " in "
          << Describe(text->box);
    out << std::hex << " #" << text->color;
  } else if (const auto* dots = std::get_if<ChartDots>(&shape)) {
    out << "dots #" << dots->color << std::dec << " " << dots->size << "px " << dots->opacity
        << ":";
    for (const Point& p : dots->corners) out << " " << p.x << "," << p.y;
  }
  return out.str();
}

std::vector<std::string> Picture(const std::vector<ChartShape>& shapes) {
  std::vector<std::string> lines;
  for (const ChartShape& shape : shapes) lines.push_back(Describe(shape));
  return lines;
}

TEST(ChartLayout, NiceTopsAndNumbers) {
  const std::pair<double, double> tops[] = {{0, 2},    {2, 2},     {2.5, 4},   {4, 4},
                                            {7, 10},   {10, 10},   {11, 20},   {35, 40},
                                            {41, 100}, {399, 400}, {401, 1000}};
  for (const auto& [value, top] : tops) EXPECT_EQ(NiceTop(value), top) << value;
  const std::pair<double, const char*> numbers[] = {
      {40, "40"},          {0, "0"},      {-3, "-3"},      {12.5, "12.5"},
      {100.0 / 3, "33.3"}, {0.25, "0.3"}, {6.25, "6.3"},   {-0.25, "-0.3"},
      {12.75, "12.8"},     {0.15, "0.1"}, {1e6, "1000000"}};
  for (const auto& [value, text] : numbers) EXPECT_EQ(ChartNumber(value), text) << value;
}

// Stacked, the bars of each day one on another, the value axis up to a nice top above the
// highest; the day labels thinned out to those that fit side by side.
TEST(ChartLayout, StackedBarsAndTheirLabels) {
  BarChart chart("c", {});
  chart.SetData({"01.12", "02.12", "03.12", "04.12"},
                {{"Победы", clGreen, {2, 0, std::nullopt, 1}}, {"Ничьи", clOlive, {1, 3, 0, 5}}});
  EXPECT_EQ(Picture(DrawBarChart(chart, 126, 136, SixPixelFont())),
            (std::vector<std::string>{
                "fill 0,0 126x136 #80000005",
                "fill 40,4 10x10 #8000",
                "'Победы' at 54,13 #0",
                "fill 104,4 10x10 #808000",
                "'Ничьи' at 118,13 #0",
                // The plot: 40,18 80x100; lines at 0, half and the top, 10 above 6.
                "line 40,117-119,117 #c0c0c0",
                "'0' right/centre in 0,109 36x16 #0",
                "line 40,67-119,67 #c0c0c0",
                "'5' right/centre in 0,59 36x16 #0",
                "line 40,17-119,17 #c0c0c0",
                "'10' right/centre in 0,9 36x16 #0",
                // 20 px a day, bars 14 wide in the middle, 10 px a game.
                "fill 43,97 14x20 #8000",
                "fill 43,87 14x10 #808000",
                "fill 63,87 14x30 #808000",
                "fill 103,107 14x10 #8000",
                "fill 103,57 14x50 #808000",
                // Labels 42 wide: every third day, the last one kept inside the chart.
                "'01.12' centre/top in 29,119 42x16 #0",
                "'04.12' centre/top in 84,119 42x16 #0",
            }));
  BarChart empty("e", {});
  EXPECT_EQ(Picture(DrawBarChart(empty, 126, 136, SixPixelFont())).back(),
            "'Игр пока нет' centre/centre in 40,18 80x49 #0");
}

// Without games the chart says so between its value lines, at every height, touching none.
TEST(ChartLayout, NoGamesIsWrittenClearOfEveryValueLine) {
  const SixPixelFont font;
  for (BarChart::Mode mode : {BarChart::Mode::kStacked, BarChart::Mode::kGrouped})
    for (int height = 80; height <= 400; height += 3) {
      BarChart empty("e", {});
      empty.SetMode(mode);
      std::vector<double> lines;
      const ChartText* words = nullptr;
      const std::vector<ChartShape> shapes = DrawBarChart(empty, 300, height, font);
      for (const ChartShape& shape : shapes) {
        if (const auto* line = std::get_if<ChartLine>(&shape)) lines.push_back(line->from.y);
        if (const auto* text = std::get_if<ChartText>(&shape); text && text->text == "Игр пока нет")
          words = text;
      }
      ASSERT_NE(words, nullptr) << height;
      // The ink of a line of text centred in its box; a line is its row of pixels.
      const double ink_top = words->box.top + (words->box.height - font.Height()) / 2;
      for (double y : lines)
        EXPECT_TRUE(y + 1 <= ink_top || ink_top + font.Height() <= y)
            << "height " << height << ": the line at " << y << " crosses the text at " << ink_top;
    }
}

// Side by side, each bar with its value above it ("—" without games), on an axis of its own
// top; where the values do not fit over the bars, none of the rest are written.
TEST(ChartLayout, GroupedBarsCarryTheirValues) {
  BarChart chart("c", {});
  chart.SetMode(BarChart::Mode::kGrouped);
  chart.SetMaxValue(100);
  chart.SetUnit("%");
  chart.SetData({"1", "2"}, {{"10", clOlive, {50, std::nullopt}}, {"все", clBlue, {100, 0}}});
  const std::vector<std::string> wide = Picture(DrawBarChart(chart, 196, 136, SixPixelFont()));
  EXPECT_EQ(std::vector<std::string>(wide.begin() + 11, wide.end()),
            (std::vector<std::string>{
                // 75 px a level, 52.5 px of bars, 26.25 each; the plot starts below the
                // legend and the room for the values over the highest bars.
                "fill 51.25,74.5 26.25x42.5 #808000",
                "fill 77.5,32 26.25x85 #ff",
                "'50%' centre/bottom in 51.25,59.5 26.25x14 #0",
                "'100%' centre/bottom in 77.5,17 26.25x14 #0",
                "'—' centre/bottom in 126.25,102 26.25x14 #0",
                "'0%' centre/bottom in 152.5,102 26.25x14 #0",
                "'1' centre/top in 68.5,119 18x16 #0",
                "'2' centre/top in 143.5,119 18x16 #0",
            }));
  // Narrower, "100%" no longer fits over its bar: level 1 shows no values, level 2 both.
  const std::vector<std::string> narrow = Picture(DrawBarChart(chart, 116, 136, SixPixelFont()));
  EXPECT_EQ(std::vector<std::string>(narrow.begin() + 11, narrow.end()),
            (std::vector<std::string>{
                "fill 45.25,74.5 12.25x42.5 #808000",
                "fill 57.5,32 12.25x85 #ff",
                "'—' centre/bottom in 80.25,102 12.25x14 #0",
                "'0%' centre/bottom in 92.5,102 12.25x14 #0",
                "'1' centre/top in 48.5,119 18x16 #0",
                "'2' centre/top in 83.5,119 18x16 #0",
            }));
}

// The win shares at their highest, at every width: the values of one group never cover each
// other or come within 3 px of each other side by side ("100%100%" reads as one number), and
// none covers the legend. Where the bars are narrower than their values but the group's slot
// has the room, the values move apart and are all written.
TEST(ChartLayout, GroupedValuesNeverCoverEachOtherOrTheLegend) {
  BarChart chart("c", {});
  chart.SetMode(BarChart::Mode::kGrouped);
  chart.SetMaxValue(100);
  chart.SetUnit("%");
  chart.SetData({"Уровень 1", "Уровень 2"}, {{"Последние 10", clOlive, {100, 100}},
                                             {"Последние 100", clGreen, {100, 100}},
                                             {"Вся история", clBlue, {100, 100}}});
  const SixPixelFont font;
  for (int width = 120; width <= 600; width += 7) {
    SCOPED_TRACE(width);
    double legend_bottom = 0;
    std::vector<RectF> values;  // the ink of each value
    for (const ChartShape& shape : DrawBarChart(chart, width, 200, font)) {
      if (const auto* fill = std::get_if<ChartFill>(&shape);
          fill && fill->rect.width == 10)  // a legend's square
        legend_bottom = std::max(legend_bottom, fill->rect.top + fill->rect.height);
      const auto* text = std::get_if<ChartText>(&shape);
      if (text == nullptr || text->valign != ChartText::VAlign::kBottom) continue;
      const double ink = font.Width(text->text);
      values.push_back({text->box.left + (text->box.width - ink) / 2,
                        text->box.top + text->box.height - font.Height(), ink,
                        double(font.Height())});
    }
    for (std::size_t a = 0; a < values.size(); ++a) {
      EXPECT_GE(values[a].top, legend_bottom) << Describe(values[a]);
      for (std::size_t b = a + 1; b < values.size(); ++b)
        EXPECT_TRUE(values[a].left + values[a].width + 3 <= values[b].left ||
                    values[b].left + values[b].width + 3 <= values[a].left ||
                    values[a].top + values[a].height <= values[b].top ||
                    values[b].top + values[b].height <= values[a].top)
            << Describe(values[a]) << " covers " << Describe(values[b]);
    }
    // 253 px: bars of 24.15 px under values of 24 px, in slots of 103.5.
    if (width == 253) {
      EXPECT_EQ(values.size(), 6u);
    }
  }
}

// Points on two axes, each record a dashed line with its value right of the plot, the values
// of records that lie close moved apart; the dots the smaller and lighter the more there are.
TEST(ChartLayout, PointsRecordLinesAndCrowdedDots) {
  PointChart chart("c", {});
  chart.SetTitles("игра", "очки", "рекорд");
  chart.SetSeries({{"У1", clGreen, {{1, 10}, {3, 40}}, 40}, {"У2", clRed, {{2, -5}}, 38}});
  EXPECT_EQ(Picture(DrawPointChart(chart, 200, 136, SixPixelFont())),
            (std::vector<std::string>{
                "fill 0,0 200x136 #80000005",
                "fill 40,4 10x10 #8000",
                "'У1' at 54,13 #0",
                "fill 80,4 10x10 #ff0000",
                "'У2' at 94,13 #0",
                // From a nice -10 below to a nice 40 above.
                "line 40,117-139,117 #c0c0c0",
                "'-10' right/centre in 0,109 36x16 #0",
                "line 40,67-139,67 #c0c0c0",
                "'15' right/centre in 0,59 36x16 #0",
                "line 40,17-139,17 #c0c0c0",
                "'40' right/centre in 0,9 36x16 #0",
                "'1' left/top in 40,119 100x16 #0",
                "'игра' centre/top in 40,119 100x16 #0",
                "'3' right/top in 40,119 100x16 #0",
                // 38 lies 4 px below 40: its value goes a line lower.
                "dashes 40,17-139,17 #8000",
                "'40' at 143,21 #8000",
                "dashes 40,21-139,21 #ff0000",
                "'38' at 143,34 #ff0000",
                "dots #8000 5px 1: 38,75 138,15",
                "dots #ff0000 5px 1: 88,105",
            }));
  // A hundred games on a column of pixels: one pixel each, lighter.
  PointSeries many{"У3", clBlue, {}, std::nullopt};
  for (int i = 0; i < 10000; ++i) many.points.push_back({double(i), 1});
  chart.SetSeries({many});
  const std::vector<ChartShape> shapes = DrawPointChart(chart, 200, 136, SixPixelFont());
  const auto& dots = std::get<ChartDots>(shapes.back());
  EXPECT_EQ(dots.size, 1);
  EXPECT_EQ(dots.opacity, 0.6);
  EXPECT_EQ(dots.corners.front(), (Point{40, 67}));
  EXPECT_EQ(dots.corners.back(), (Point{140, 67}));
}

// What the pointer shows: the bar's day and values, the nearest point within 8 px, a record
// line within 2 px; nothing elsewhere.
TEST(ChartLayout, TheValuesUnderThePointer) {
  BarChart shares("s", {});
  shares.SetMode(BarChart::Mode::kGrouped);
  shares.SetUnit("%");
  shares.SetData({"Уровень 1", "Уровень 2"},
                 {{"Последние 10", clOlive, {50, std::nullopt}}, {"Все", clBlue, {25, 0}}});
  PointChart scores("p", {});
  scores.SetTitles("игра", "очки", "рекорд");
  scores.SetSeries({{"Уровень 2", clGreen, {{1, 40}, {2, 3}}, 40}});
  struct Case {
    const char* where;
    bool bars;
    int x, y;
    const char* shows;
  };
  const Case cases[] = {
      {"over the first level", true, 41, 60, "Уровень 1\nПоследние 10: 50%\nВсе: 25%"},
      {"over the second", true, 119, 117, "Уровень 2\nПоследние 10: нет игр\nВсе: 0%"},
      {"right of the plot", true, 120, 60, ""},
      {"above the plot", true, 60, 17, ""},
      {"on game 1", false, 40, 17, "Уровень 2, игра 1: очки 40"},
      {"7 px from game 2", false, 133, 107, "Уровень 2, игра 2: очки 3"},
      {"8 px from game 2", false, 132, 107, ""},
      {"on the record line", false, 90, 19, "Уровень 2: рекорд 40"},
      {"off the record line", false, 90, 20, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(c.bars ? BarChartValuesAt(shares, 126, 136, c.x, c.y)
                     : PointChartValuesAt(scores, 200, 136, c.x, c.y),
              c.shows);
  }
}

}  // namespace
}  // namespace kn::ui
