// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ui/charts.h"

namespace kn::ui::qt {

// Draws a BarChart as ui/chart_layout lays it out; the pointer over a bar shows its values.
class BarChartWidget : public QWidget {
 public:
  BarChartWidget(const BarChart& chart, QWidget* parent);
  // The text shown for the bar at a point of the widget, empty off the bars.
  QString ValuesAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const BarChart& chart_;
};

// Draws a PointChart as ui/chart_layout lays it out: a hundred thousand points cost one
// pixel each at most, as they are set straight into an image. The pointer shows the nearest
// point.
class PointChartWidget : public QWidget {
 public:
  PointChartWidget(const PointChart& chart, QWidget* parent);
  QString ValuesAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const PointChart& chart_;
};

}  // namespace kn::ui::qt
