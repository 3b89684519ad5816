// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/decimal_text.h"

namespace kn::ui {
namespace {

constexpr int kAxisWidth = 40;  // the value labels left of the plot
constexpr int kLegend = 18;     // the legend above it
constexpr int kBottom = 18;     // the labels below it
constexpr int kValueRoom = 15;  // a value over its bar, between the legend and the plot
constexpr int kValueGap = 3;    // between the values of two bars side by side
constexpr Color kGridColor = 0xC0C0C0;

using Align = ChartText::Align;
using VAlign = ChartText::VAlign;

// The plot's last column and row of pixels.
int Right(const Rect& r) {
  return r.left + r.width - 1;
}
int Bottom(const Rect& r) {
  return r.top + r.height - 1;
}

// To the nearest whole pixel, halves away from zero.
int Round(double value) {
  return static_cast<int>(std::round(value));
}

ChartText Text(std::string text, RectF box, Align align, VAlign valign, Color color = clBlack) {
  return {std::move(text), box, align, valign, color};
}

// Starting at a point on the baseline.
ChartText TextAt(std::string text, double x, double y, Color color = clBlack) {
  return {std::move(text), {x, y, 0, 0}, Align::kLeft, VAlign::kBaseline, color};
}

// A square and the name of each series in a row above the plot.
void Legend(std::vector<ChartShape>& shapes, const TextMeasure& measure,
            const std::vector<std::pair<std::string, Color>>& entries) {
  int x = kAxisWidth;
  for (const auto& [name, color] : entries) {
    shapes.push_back(ChartFill{{double(x), 4, 10, 10}, color});
    shapes.push_back(TextAt(name, x + 14, 13));
    x += 14 + measure.Width(name) + 14;
  }
}

// The row of the value line at the bottom (0), half (1) and the top (2).
int ValueLineY(const Rect& plot, int line) {
  return Bottom(plot) - static_cast<int>(std::lround(plot.height * line / 2.0));
}

// Value lines at the bottom, half and the top, with their labels left of the plot.
void ValueAxis(std::vector<ChartShape>& shapes, const Rect& plot, double bottom, double top,
               const std::string& unit) {
  for (int i = 0; i <= 2; ++i) {
    const double value = bottom + (top - bottom) * i / 2;
    const int y = ValueLineY(plot, i);
    shapes.push_back(
        ChartLine{{double(plot.left), double(y)}, {double(Right(plot)), double(y)}, kGridColor});
    shapes.push_back(Text(ChartNumber(value) + unit, {0, double(y - 8), kAxisWidth - 4, 16},
                          Align::kRight, VAlign::kCentre));
  }
}

std::vector<ChartShape> Background(int width, int height) {
  return {ChartFill{{0, 0, double(width), double(height)}, clWindow}};
}

// Bars side by side carry their values above them: room for those below the legend.
Rect BarPlot(const BarChart& chart, int width, int height) {
  const int top = kLegend + (chart.GetMode() == BarChart::Mode::kGrouped ? kValueRoom : 0);
  return {kAxisWidth, top, width - kAxisWidth - 6, height - top - kBottom};
}

// The top of the value axis: the chart's own, or a round one above its largest bar.
double BarTop(const BarChart& chart) {
  if (chart.MaxValue()) return *chart.MaxValue();
  double top = 0;
  const bool stacked = chart.GetMode() == BarChart::Mode::kStacked;
  for (std::size_t i = 0; i < chart.Categories().size(); ++i) {
    double total = 0;
    for (const ChartSeries& series : chart.Series()) {
      const double value = series.values.at(i).value_or(0);
      total = stacked ? total + value : std::max(total, value);
    }
    top = std::max(top, total);
  }
  return NiceTop(top);
}

std::string ValueText(const BarChart& chart, const std::optional<double>& value,
                      const std::string& none) {
  return value ? ChartNumber(*value) + chart.Unit() : none;
}

// Side by side, each bar carries its value above it, so that a share of 0 % reads as one and a
// level without games as none. Each value stands over the middle of its bar; where two would
// come closer than kValueGap, all of the group's move apart evenly about the group's middle.
// A group writes all its values or, where their row would reach the next group's, none.
void GroupValues(std::vector<ChartShape>& shapes, const BarChart& chart, const Rect& plot,
                 const TextMeasure& measure, std::size_t i, double left, double width, double slot,
                 double top) {
  const std::size_t count = chart.Series().size();
  if (count == 0) return;
  std::vector<std::string> texts;
  std::vector<int> inks;
  double pitch = width / double(count);  // from the middle of one value to the next
  for (const ChartSeries& series : chart.Series()) {
    texts.push_back(ValueText(chart, series.values.at(i), "—"));
    inks.push_back(measure.Width(texts.back()));
    if (inks.size() > 1)
      pitch = std::max(pitch, (inks[inks.size() - 2] + inks.back()) / 2.0 + kValueGap);
  }
  // The row about the middle of the group's slot, its wider end counted on both sides.
  const double row = pitch * double(count - 1) + std::max(inks.front(), inks.back());
  if (row > slot - kValueGap) return;
  const double middle = left + width / 2;
  for (std::size_t s = 0; s < count; ++s) {
    const double centre = middle + pitch * (double(s) - double(count - 1) / 2);
    const double box = std::max(pitch, double(inks[s]));
    const double y = Bottom(plot) - plot.height * chart.Series()[s].values.at(i).value_or(0) / top;
    shapes.push_back(Text(std::move(texts[s]), {centre - box / 2, y - kValueRoom, box, 14},
                          Align::kCentre, VAlign::kBottom));
  }
}

struct Range {
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
};

Rect PointPlot(int width, int height) {
  return {kAxisWidth, kLegend, width - kAxisWidth - 60, height - kLegend - kBottom};
}

// Every point and line in sight, the values rounded out to nice tops.
Range PointRange(const PointChart& chart) {
  Range range{1, 1, 0, 0};
  bool any = false;
  for (const PointSeries& series : chart.Series()) {
    if (series.line) range.y1 = std::max(range.y1, *series.line);
    if (series.points.empty()) continue;
    range.x0 = any ? std::min(range.x0, series.points.front().x) : series.points.front().x;
    range.x1 = any ? std::max(range.x1, series.points.back().x) : series.points.back().x;
    any = true;
    for (const ChartPoint& p : series.points) {
      range.y0 = std::min(range.y0, p.y);
      range.y1 = std::max(range.y1, p.y);
    }
  }
  range.y1 = NiceTop(range.y1);
  if (range.y0 < 0) range.y0 = -NiceTop(-range.y0);
  if (range.x1 <= range.x0) range.x1 = range.x0 + 1;
  return range;
}

PointF Map(const Rect& plot, const Range& r, double x, double y) {
  return {plot.left + (x - r.x0) / (r.x1 - r.x0) * plot.width,
          Bottom(plot) - (y - r.y0) / (r.y1 - r.y0) * plot.height};
}

}  // namespace

double NiceTop(double value) {
  if (value <= 2) return 2;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double step : {1.0, 2.0, 4.0, 10.0})
    if (step * power >= value) return step * power;
  return 10 * power;
}

std::string ChartNumber(double value) {
  return DecimalText(value, value == std::round(value) ? 0 : 1);
}

std::vector<ChartShape> DrawBarChart(const BarChart& chart, int width, int height,
                                     const TextMeasure& measure) {
  std::vector<ChartShape> shapes = Background(width, height);
  std::vector<std::pair<std::string, Color>> legend;
  for (const ChartSeries& series : chart.Series()) legend.emplace_back(series.name, series.color);
  Legend(shapes, measure, legend);
  const Rect plot = BarPlot(chart, width, height);
  const double top = BarTop(chart);
  ValueAxis(shapes, plot, 0, top, chart.Unit());
  const std::size_t count = chart.Categories().size();
  if (count == 0) {
    // Between the top line and the half line, clear of both.
    const int top_line = ValueLineY(plot, 2), half_line = ValueLineY(plot, 1);
    shapes.push_back(Text("Игр пока нет",
                          {double(plot.left), double(top_line + 1), double(plot.width),
                           double(half_line - top_line - 1)},
                          Align::kCentre, VAlign::kCentre));
    return shapes;
  }
  const double slot = double(plot.width) / double(count);
  const bool stacked = chart.GetMode() == BarChart::Mode::kStacked;
  const std::size_t kinds = std::max<std::size_t>(chart.Series().size(), 1);
  for (std::size_t i = 0; i < count; ++i) {
    // A few bars stay bars, not walls.
    const double bar_width = std::clamp(slot * 0.7, 1.0, stacked ? 40.0 : 40.0 * double(kinds));
    const double bar_left = plot.left + slot * (double(i) + 0.5) - bar_width / 2;
    double base = 0;
    for (std::size_t s = 0; s < chart.Series().size(); ++s) {
      const ChartSeries& series = chart.Series()[s];
      const double value = series.values.at(i).value_or(0);
      if (value <= 0) continue;
      const double from = stacked ? base : 0;
      const double x = stacked ? bar_left : bar_left + bar_width * double(s) / double(kinds);
      const double w = stacked ? bar_width : std::max(1.0, bar_width / double(kinds));
      const double y0 = Bottom(plot) - plot.height * from / top;
      const double y1 = Bottom(plot) - plot.height * (from + value) / top;
      shapes.push_back(ChartFill{{x, y1, w, y0 - y1}, series.color});
      base += value;
    }
    if (!stacked) GroupValues(shapes, chart, plot, measure, i, bar_left, bar_width, slot, top);
  }
  // As many category labels as fit side by side.
  const int label_width = measure.Width(chart.Categories().back()) + 12;
  const std::size_t every = std::max<std::size_t>(1, std::size_t(std::ceil(label_width / slot)));
  double free_from = 0;
  for (std::size_t i = 0; i < count; i += every) {
    const double centre = plot.left + slot * (double(i) + 0.5);
    // The labels at the ends stay whole inside the chart, and none covers another.
    const double left = std::clamp(centre - label_width / 2.0, 0.0, double(width - label_width));
    if (left < free_from) continue;
    free_from = left + label_width;
    shapes.push_back(Text(chart.Categories()[i],
                          {left, double(Bottom(plot) + 2), double(label_width), kBottom - 2},
                          Align::kCentre, VAlign::kTop));
  }
  return shapes;
}

std::string BarChartValuesAt(const BarChart& chart, int width, int height, int x, int y) {
  const Rect plot = BarPlot(chart, width, height);
  const std::size_t count = chart.Categories().size();
  if (count == 0 || !plot.Contains(x, y)) return {};
  const auto i =
      std::min(count - 1, std::size_t(double(x - plot.left) * double(count) / double(plot.width)));
  std::string text = chart.Categories()[i];
  for (const ChartSeries& series : chart.Series())
    text += "\n" + series.name + ": " + ValueText(chart, series.values.at(i), "нет игр");
  return text;
}

std::vector<ChartShape> DrawPointChart(const PointChart& chart, int width, int height,
                                       const TextMeasure& measure) {
  std::vector<ChartShape> shapes = Background(width, height);
  std::vector<std::pair<std::string, Color>> legend;
  for (const PointSeries& series : chart.Series()) legend.emplace_back(series.name, series.color);
  Legend(shapes, measure, legend);
  const Rect plot = PointPlot(width, height);
  const Range range = PointRange(chart);
  ValueAxis(shapes, plot, range.y0, range.y1, {});
  const RectF below{double(plot.left), double(Bottom(plot) + 2), double(plot.width), kBottom - 2};
  shapes.push_back(Text(ChartNumber(range.x0), below, Align::kLeft, VAlign::kTop));
  shapes.push_back(Text(chart.XTitle(), below, Align::kCentre, VAlign::kTop));
  shapes.push_back(Text(ChartNumber(range.x1), below, Align::kRight, VAlign::kTop));
  // The lines first, so that the games on a record stay in sight above its line. Their
  // values go right of the plot, moved apart where two lines lie close.
  std::vector<std::pair<double, const PointSeries*>> lines;
  for (const PointSeries& series : chart.Series())
    if (series.line) lines.emplace_back(Map(plot, range, range.x0, *series.line).y, &series);
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  double label_y = -1e9;
  const double spacing = measure.Height();
  for (const auto& [y, series] : lines) {
    shapes.push_back(
        ChartLine{{double(plot.left), y}, {double(Right(plot)), y}, series->color, true});
    label_y = std::max(y, label_y + spacing);
    shapes.push_back(
        TextAt(ChartNumber(*series->line), Right(plot) + 4, label_y + 4, series->color));
  }
  // A long history puts a hundred thousand dots on a few hundred pixels. The more games
  // share a column of pixels, the smaller their dots, and the lighter, so that where they
  // crowd the colours still show how many of each level lie there.
  std::size_t games = 0;
  for (const PointSeries& series : chart.Series()) games += series.points.size();
  const double crowd = double(games) / double(std::max(plot.width, 1));
  const int dot = crowd < 1 ? 5 : crowd < 4 ? 4 : crowd < 16 ? 3 : crowd < 64 ? 2 : 1;
  for (const PointSeries& series : chart.Series()) {
    ChartDots dots{series.color, dot, crowd < 16 ? 1.0 : 0.6, {}};
    dots.corners.reserve(series.points.size());
    for (const ChartPoint& p : series.points) {
      const PointF centre = Map(plot, range, p.x, p.y);
      dots.corners.push_back({Round(centre.x) - dot / 2, Round(centre.y) - dot / 2});
    }
    shapes.push_back(std::move(dots));
  }
  return shapes;
}

std::string PointChartValuesAt(const PointChart& chart, int width, int height, int x, int y) {
  const Rect plot = PointPlot(width, height);
  const Range range = PointRange(chart);
  double nearest = 8 * 8;  // within 8 pixels
  std::string text;
  for (const PointSeries& series : chart.Series()) {
    for (const ChartPoint& p : series.points) {
      const PointF at = Map(plot, range, p.x, p.y);
      const double dx = at.x - x, dy = at.y - y;
      if (const double distance = dx * dx + dy * dy; distance < nearest) {
        nearest = distance;
        text = series.name + ", " + chart.XTitle() + " " + ChartNumber(p.x) + ": " +
               chart.YTitle() + " " + ChartNumber(p.y);
      }
    }
    if (text.empty() && series.line && std::abs(Map(plot, range, range.x0, *series.line).y - y) < 3)
      text = series.name + ": " + chart.LineTitle() + " " + ChartNumber(*series.line);
  }
  return text;
}

}  // namespace kn::ui
