// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ui/charts.h"
#include "ui/controls.h"

namespace kn::ui {

// Measures text in the font a chart is drawn in: each skin answers with its own font's
// metrics, in whole pixels.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // How far a line of text advances.
  virtual int Width(const std::string& text) const = 0;
  // The height of a line.
  virtual int Height() const = 0;
};

struct PointF {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

// What a chart shows, as a skin paints it: plain shapes in the order they are painted, the
// later ones over the earlier. Coordinates are the chart's own pixels, the top left (0, 0);
// a whole number lies on a pixel's edge, so a rectangle {x, y, w, h} covers w x h pixels.
struct ChartFill {
  RectF rect;
  Color color = clBlack;
};

// A line one pixel wide from one pixel's centre to another's (a whole number names a pixel
// here), both ends drawn.
struct ChartLine {
  PointF from;
  PointF to;
  Color color = clBlack;
  bool dashed = false;
};

// A line of text: either aligned inside a box, or (kBaseline) starting at the box's top left
// corner as the point on its baseline.
struct ChartText {
  enum class Align { kLeft, kCentre, kRight };
  enum class VAlign { kTop, kCentre, kBottom, kBaseline };
  std::string text;
  RectF box;
  Align align = Align::kLeft;
  VAlign valign = VAlign::kTop;
  Color color = clBlack;
};

// The dots of one series: squares of size x size pixels at whole pixels (each corner is its
// top left pixel), set over everything before and then laid on the chart with the opacity;
// what lies outside the chart is cut off.
struct ChartDots {
  Color color = clBlack;
  int size = 1;
  double opacity = 1;
  std::vector<Point> corners;
};

using ChartShape = std::variant<ChartFill, ChartLine, ChartText, ChartDots>;

// A round top for a value axis, 2, 4 or 10 times a power of ten, so that its half, the
// middle line, is a whole number too; 2 at least.
double NiceTop(double value);
// A value as a chart prints it: whole numbers without a fraction, others with one digit
// ("40", "12.5"), a half away from zero ("0.3" for 0.25), whatever the locale.
std::string ChartNumber(double value);

// The whole picture of a chart of width x height pixels, its background first.
std::vector<ChartShape> DrawBarChart(const BarChart& chart, int width, int height,
                                     const TextMeasure& measure);
std::vector<ChartShape> DrawPointChart(const PointChart& chart, int width, int height,
                                       const TextMeasure& measure);

// What the pointer at (x, y) shows: the values of the bar under it, or the point nearest it
// (within 8 pixels) or the record line it lies on; empty elsewhere.
std::string BarChartValuesAt(const BarChart& chart, int width, int height, int x, int y);
std::string PointChartValuesAt(const PointChart& chart, int width, int height, int x, int y);

}  // namespace kn::ui
