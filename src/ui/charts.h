// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace kn::ui {

// One coloured set of values of a chart; a value may be missing (a level with no games).
struct ChartSeries {
  std::string name;
  Color color = clBlack;
  std::vector<std::optional<double>> values;
};

// Bars at named places along the bottom: the series either stacked into one bar per place
// or side by side. The view shows the values of the bar under the pointer.
class BarChart : public Control {
 public:
  enum class Mode { kStacked, kGrouped };
  using Control::Control;

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { Set(mode_, mode); }
  // The top of the value axis; without it the largest bar decides.
  std::optional<double> MaxValue() const { return max_value_; }
  void SetMaxValue(std::optional<double> max) { Set(max_value_, max); }
  // Shown after each value ("%"), empty for none.
  const std::string& Unit() const { return unit_; }
  void SetUnit(const std::string& unit) { Set(unit_, unit); }
  const std::vector<std::string>& Categories() const { return categories_; }
  const std::vector<ChartSeries>& Series() const { return series_; }
  // Each series holds one value per category.
  void SetData(std::vector<std::string> categories, std::vector<ChartSeries> series) {
    categories_ = std::move(categories);
    series_ = std::move(series);
    NotifyChanged();
  }

 private:
  Mode mode_ = Mode::kStacked;
  std::optional<double> max_value_;
  std::string unit_;
  std::vector<std::string> categories_;
  std::vector<ChartSeries> series_;
};

struct ChartPoint {
  double x = 0;
  double y = 0;
};

struct PointSeries {
  std::string name;
  Color color = clBlack;
  std::vector<ChartPoint> points;  // in ascending x
  // A level drawn across the chart in the series' colour (its best value), if any.
  std::optional<double> line;
};

// Points on two value axes, a colour per series, each series with its optional line. The
// view shows the point under the pointer.
class PointChart : public Control {
 public:
  using Control::Control;

  const std::string& XTitle() const { return x_title_; }
  const std::string& YTitle() const { return y_title_; }
  const std::string& LineTitle() const { return line_title_; }
  // What the two axes and the series' lines stand for ("игра", "очки", "рекорд").
  void SetTitles(const std::string& x, const std::string& y, const std::string& line) {
    x_title_ = x;
    y_title_ = y;
    line_title_ = line;
    NotifyChanged();
  }
  const std::vector<PointSeries>& Series() const { return series_; }
  void SetSeries(std::vector<PointSeries> series) {
    series_ = std::move(series);
    NotifyChanged();
  }

 private:
  std::string x_title_;
  std::string y_title_;
  std::string line_title_;
  std::vector<PointSeries> series_;
};

}  // namespace kn::ui
