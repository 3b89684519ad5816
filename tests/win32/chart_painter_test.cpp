// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/chart_painter.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/chart_layout.h"
#include "ui/charts.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/form_window.h"
#include "ui/win32/gdi_text_measure.h"
#include "win32/canvas.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::ChangeDpi;
using test::MoveMouse;
using test::Pump;
using test::WindowHarness;

// A history in small: games won and lost on two levels, and scores with their records.
struct ChartTest : ::testing::Test {
  ChartTest() {
    form.Add(results);
    form.Add(scores);
    results.SetData({"Уровень 1", "Уровень 2"},
                    {{"Победы", clGreen, {3, 1}}, {"Поражения", clRed, {2, std::nullopt}}});
    scores.SetTitles("игра", "очки", "рекорд");
    scores.SetSeries({{"Уровень 1", clBlue, {{1, 10}, {2, 40}, {3, 25}}, 30},
                      {"Уровень 2", clOlive, {{4, 5}}, std::nullopt}});
  }

  // What the layout puts where in the model's pixels, measured in the chart's font as the
  // painter measures it at a scale.
  std::vector<ChartShape> Shapes(const Control& chart, const DpiScale& scale = {}) {
    FontCache fonts;
    const HDC dc = CreateCompatibleDC(nullptr);
    std::vector<ChartShape> shapes;
    {
      const GdiTextMeasure device(dc, fonts.Get(chart.GetFont(), scale));
      const ModelTextMeasure measure(device, scale);
      const Rect& b = chart.Bounds();
      if (const auto* bars = dynamic_cast<const BarChart*>(&chart))
        shapes = DrawBarChart(*bars, b.width, b.height, measure);
      else
        shapes = DrawPointChart(static_cast<const PointChart&>(chart), b.width, b.height, measure);
    }
    DeleteDC(dc);
    return shapes;
  }

  Form form{"FormHistory", 420, 400};
  BarChart results{"ChartResults", {10, 10, 400, 180}};
  PointChart scores{"ChartScores", {10, 200, 400, 190}};
};

// Each channel of a colour laid over the chart's white with an opacity.
COLORREF Over(COLORREF colour, COLORREF background, double opacity) {
  auto mix = [opacity](int top, int bottom) {
    return static_cast<int>(std::lround(top * opacity + bottom * (1 - opacity)));
  };
  return RGB(mix(GetRValue(colour), GetRValue(background)),
             mix(GetGValue(colour), GetGValue(background)),
             mix(GetBValue(colour), GetBValue(background)));
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 2 && std::abs(GetGValue(a) - GetGValue(b)) <= 2 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 2;
}

// Looks at the pixels the layout gives a colour: the middle of every fill but the background
// (bars and legend squares), both ends of a solid line, the start of a dashed one and its
// gaps, and the middle of every dot, laid on with its opacity; a model pixel is looked at in
// the first device pixel drawn for it.
void ExpectPainted(const Canvas& canvas, const Rect& chart, const std::vector<ChartShape>& shapes,
                   const DpiScale& scale) {
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  auto at = [&](double x, double y) {
    return canvas.At(scale.FractionToDevice(chart.left + x), scale.FractionToDevice(chart.top + y));
  };
  for (const ChartShape& shape : shapes) {
    if (const auto* fill = std::get_if<ChartFill>(&shape); fill && fill->color != clWindow) {
      EXPECT_EQ(at(fill->rect.left + fill->rect.width / 2, fill->rect.top + fill->rect.height / 2),
                ToColorRef(fill->color))
          << "fill at " << fill->rect.left << ", " << fill->rect.top;
    } else if (const auto* line = std::get_if<ChartLine>(&shape)) {
      const COLORREF colour = ToColorRef(line->color);
      EXPECT_EQ(at(line->from.x, line->from.y), colour) << "line from y " << line->from.y;
      if (!line->dashed) {
        EXPECT_EQ(at(line->to.x, line->to.y), colour) << "line to y " << line->to.y;
        continue;
      }
      // Dashes of 4 pixels with gaps of 2 between.
      int pixels = 0, gaps = 0, dash = 0, longest_dash = 0;
      for (double x = line->from.x; x <= line->to.x; ++x, ++pixels) {
        const bool gap = at(x, line->from.y) != colour;
        gaps += gap;
        dash = gap ? 0 : dash + 1;
        longest_dash = std::max(longest_dash, dash);
      }
      EXPECT_GE(gaps * 4, pixels) << "dashed line at y " << line->from.y;
      EXPECT_EQ(longest_dash, 4) << "dashed line at y " << line->from.y;
    } else if (const auto* dots = std::get_if<ChartDots>(&shape)) {
      const COLORREF expected = Over(ToColorRef(dots->color), background, dots->opacity);
      for (const Point& corner : dots->corners) {
        const COLORREF seen = at(corner.x + dots->size / 2, corner.y + dots->size / 2);
        EXPECT_TRUE(Near(seen, expected)) << "dot at " << corner.x << ", " << corner.y << ": "
                                          << std::hex << seen << " for " << expected;
      }
    }
  }
}

// At every scale, each model pixel drawn as the scaled pixels over it.
TEST_F(ChartTest, BarsLinesAndDotsLieInTheirColoursWhereTheLayoutPutsThem) {
  // Few points are whole dots; a crowd of them smaller and lighter, each laid on once.
  std::vector<ChartPoint> crowd;
  for (int game = 1; game <= 9000; ++game) crowd.push_back({double(game), double(game % 97 + 1)});
  const std::vector<std::vector<PointSeries>> point_cases = {scores.Series(),
                                                             {{"Уровень 3", clGreen, crowd, 120}}};
  for (const int dpi : {96, 144, 192}) {
    const DpiScale scale(dpi);
    ControlPainter painter;
    painter.SetScale(scale);
    for (BarChart::Mode mode : {BarChart::Mode::kStacked, BarChart::Mode::kGrouped}) {
      results.SetMode(mode);
      Canvas canvas(form, scale);
      painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
      ExpectPainted(canvas, results.Bounds(), Shapes(results, scale), scale);
    }
    for (const std::vector<PointSeries>& series : point_cases) {
      scores.SetSeries(series);
      Canvas canvas(form, scale);
      painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
      ExpectPainted(canvas, scores.Bounds(), Shapes(scores, scale), scale);
    }
  }
}

// The tooltip a window owns.
HWND TipOf(HWND owner) {
  for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
       tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
    if (GetWindow(tip, GW_OWNER) == owner) return tip;
  return nullptr;
}

TEST_F(ChartTest, ThePointerOverABarOrAPointShowsItsValuesInATip) {
  struct Case {
    const char* what;
    const Control& chart;
    int x, y;  // in the chart
    std::string shown;
  };
  WindowHarness harness;
  FormWindow window(harness.app, form);
  window.Show();
  Pump();
  // The middles of the first bar of each level and of the second score, from the layout.
  std::vector<Point> bars;
  for (const ChartShape& shape : Shapes(results))
    if (const auto* fill = std::get_if<ChartFill>(&shape);
        fill && fill->color == clGreen && fill->rect.top > 20)
      bars.push_back({int(fill->rect.left + fill->rect.width / 2),
                      int(fill->rect.top + fill->rect.height / 2)});
  ASSERT_EQ(bars.size(), 2u);
  const ChartDots& level1 = std::get<ChartDots>(Shapes(scores).end()[-2]);
  const Point second = level1.corners.at(1);
  const Case cases[] = {
      {"first bar", results, bars[0].x, bars[0].y, "Уровень 1\nПобеды: 3\nПоражения: 2"},
      {"second bar", results, bars[1].x, bars[1].y, "Уровень 2\nПобеды: 1\nПоражения: нет игр"},
      {"the legend", results, 45, 8, ""},
      {"second score", scores, second.x + 2, second.y + 2, "Уровень 1, игра 2: очки 40"},
      {"no point", scores, 200, 30, ""},
  };
  // The same at twice the scale, where the chart is drawn twice as large and the tip's letters
  // are twice as high.
  std::map<int, long> letters;  // by dpi
  for (const int dpi : {96, 192}) {
    ChangeDpi(window.Handle(), dpi);
    for (const Case& c : cases) {
      const Rect& b = c.chart.Bounds();
      MoveMouse(window.Handle(), (b.left + c.x) * dpi / 96, (b.top + c.y) * dpi / 96);
      EXPECT_EQ(window.Tip().Shown(), c.shown) << c.what << " at " << dpi << " dpi";
      // Its lines may be as wide on the device as at 100 %, scaled.
      if (!c.shown.empty()) {
        EXPECT_EQ(SendMessageW(TipOf(window.Handle()), TTM_GETMAXTIPWIDTH, 0, 0), 400 * dpi / 96)
            << c.what << " at " << dpi << " dpi";
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(TipOf(window.Handle()), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        letters[dpi] = std::abs(font.lfHeight);
      }
    }
  }
  EXPECT_GT(letters[96], 0);
  EXPECT_NEAR(letters[192], 2 * letters[96], 1);
}

}  // namespace
}  // namespace kn::ui::win32
