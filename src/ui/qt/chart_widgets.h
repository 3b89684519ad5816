// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ui/controls.h"

namespace kn::ui::qt {

// Draws a bar or point chart as the model lays it out (ui/chart_layout): a hundred thousand
// points cost one pixel each at most, as they are set straight into an image. The pointer
// shows the values of the bar under it, or the nearest point.
class ChartWidget : public QWidget {
 public:
  ChartWidget(const Control& chart, QWidget* parent);
  // The text shown for a point of the widget, empty off the bars and points.
  QString ValuesAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const Control& chart_;
};

}  // namespace kn::ui::qt
