// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/chart_widgets.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

constexpr int kAxisWidth = 40;  // the value labels left of the plot
constexpr int kLegend = 18;     // the legend above it
constexpr int kBottom = 18;     // the labels below it

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// A round top for the value axis, 2, 4 or 10 times a power of ten, so that its half, the
// middle line, is a whole number too.
double NiceTop(double value) {
  if (value <= 2) return 2;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double step : {1.0, 2.0, 4.0, 10.0})
    if (step * power >= value) return step * power;
  return 10 * power;
}

QString Number(double value) {
  return QString::number(value, 'f', value == std::round(value) ? 0 : 1);
}

void DrawLegend(QPainter& painter, const QRect& area,
                const std::vector<std::pair<QString, QColor>>& entries) {
  int x = area.left();
  const QFontMetrics metrics = painter.fontMetrics();
  for (const auto& [name, color] : entries) {
    painter.fillRect(x, area.top() + 4, 10, 10, color);
    painter.setPen(Qt::black);
    painter.drawText(x + 14, area.top() + 13, name);
    x += 14 + metrics.horizontalAdvance(name) + 14;
  }
}

// Value lines at 0, half and the top, with their labels left of the plot.
void DrawValueAxis(QPainter& painter, const QRect& plot, double bottom, double top,
                   const QString& unit) {
  for (int i = 0; i <= 2; ++i) {
    const double value = bottom + (top - bottom) * i / 2;
    const int y = plot.bottom() - static_cast<int>(std::lround(plot.height() * i / 2.0));
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, y - 8, kAxisWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                     Number(value) + unit);
  }
}

void ShowTip(QWidget* widget, QMouseEvent* event, const QString& text) {
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), text, widget);
}

}  // namespace

BarChartWidget::BarChartWidget(const BarChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart) {
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);  // so that a reader can reach it and hear its name
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect BarChartWidget::Plot() const {
  return QRect(kAxisWidth, kLegend, width() - kAxisWidth - 6, height() - kLegend - kBottom);
}

double BarChartWidget::Top() const {
  if (chart_.MaxValue()) return *chart_.MaxValue();
  double top = 0;
  const bool stacked = chart_.GetMode() == BarChart::Mode::kStacked;
  for (std::size_t i = 0; i < chart_.Categories().size(); ++i) {
    double total = 0;
    for (const ChartSeries& series : chart_.Series()) {
      const double value = series.values.at(i).value_or(0);
      total = stacked ? total + value : std::max(total, value);
    }
    top = std::max(top, total);
  }
  return NiceTop(top);
}

void BarChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setFont(font());
  std::vector<std::pair<QString, QColor>> legend;
  for (const ChartSeries& series : chart_.Series())
    legend.emplace_back(Text(series.name), ToQColor(series.color, palette()));
  DrawLegend(painter, QRect(kAxisWidth, 0, width(), kLegend), legend);
  const QRect plot = Plot();
  const double top = Top();
  DrawValueAxis(painter, plot, 0, top, Text(chart_.Unit()));
  const std::size_t count = chart_.Categories().size();
  if (count == 0) {
    painter.drawText(plot, Qt::AlignCenter, "Игр пока нет");
    return;
  }
  const double slot = double(plot.width()) / double(count);
  const bool stacked = chart_.GetMode() == BarChart::Mode::kStacked;
  const std::size_t kinds = std::max<std::size_t>(chart_.Series().size(), 1);
  for (std::size_t i = 0; i < count; ++i) {
    // A few bars stay bars, not walls.
    const double bar_width = std::clamp(slot * 0.7, 1.0, stacked ? 40.0 : 40.0 * double(kinds));
    const double bar_left = plot.left() + slot * (double(i) + 0.5) - bar_width / 2;
    double base = 0;
    for (std::size_t s = 0; s < chart_.Series().size(); ++s) {
      const ChartSeries& series = chart_.Series()[s];
      const double value = series.values.at(i).value_or(0);
      if (value <= 0) continue;
      const double from = stacked ? base : 0;
      const double x = stacked ? bar_left : bar_left + bar_width * double(s) / double(kinds);
      const double w = stacked ? bar_width : std::max(1.0, bar_width / double(kinds));
      const double y0 = plot.bottom() - plot.height() * from / top;
      const double y1 = plot.bottom() - plot.height() * (from + value) / top;
      painter.fillRect(QRectF(x, y1, w, y0 - y1), ToQColor(series.color, palette()));
      base += value;
    }
    if (!stacked) DrawGroupValues(painter, i, bar_left, bar_width, top);
  }
  // As many category labels as fit side by side.
  painter.setPen(Qt::black);
  const int label_width =
      painter.fontMetrics().horizontalAdvance(Text(chart_.Categories().back())) + 12;
  const std::size_t every = std::max<std::size_t>(1, std::size_t(std::ceil(label_width / slot)));
  double free_from = 0;
  for (std::size_t i = 0; i < count; i += every) {
    const double centre = plot.left() + slot * (double(i) + 0.5);
    // The labels at the ends stay whole inside the chart, and none covers another.
    const double left = std::clamp(centre - label_width / 2.0, 0.0, double(width() - label_width));
    if (left < free_from) continue;
    free_from = left + label_width;
    painter.drawText(QRectF(left, plot.bottom() + 2, label_width, kBottom - 2),
                     Qt::AlignHCenter | Qt::AlignTop, Text(chart_.Categories()[i]));
  }
}

// Side by side, each bar carries its value above it where there is room, so that a share
// of 0 % reads as one and a level without games as none.
void BarChartWidget::DrawGroupValues(QPainter& painter, std::size_t i, double left, double width,
                                     double top) const {
  const QRect plot = Plot();
  const double each = width / double(std::max<std::size_t>(chart_.Series().size(), 1));
  for (std::size_t s = 0; s < chart_.Series().size(); ++s) {
    const std::optional<double> value = chart_.Series()[s].values.at(i);
    const QString text = value ? Number(*value) + Text(chart_.Unit()) : QString("—");
    if (painter.fontMetrics().horizontalAdvance(text) > each + 6) return;
    const double y = plot.bottom() - plot.height() * value.value_or(0) / top;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left + each * double(s) - 3, y - 15, each + 6, 14),
                     Qt::AlignHCenter | Qt::AlignBottom, text);
  }
}

QString BarChartWidget::ValuesAt(QPoint point) const {
  const QRect plot = Plot();
  const std::size_t count = chart_.Categories().size();
  if (count == 0 || !plot.contains(point)) return {};
  const auto i = std::min(count - 1, std::size_t(double(point.x() - plot.left()) * double(count) /
                                                 double(plot.width())));
  QString text = Text(chart_.Categories()[i]);
  for (const ChartSeries& series : chart_.Series()) {
    const std::optional<double> value = series.values.at(i);
    text += "\n" + Text(series.name) + ": " +
            (value ? Number(*value) + Text(chart_.Unit()) : QString("нет игр"));
  }
  return text;
}

void BarChartWidget::mouseMoveEvent(QMouseEvent* event) {
  ShowTip(this, event, ValuesAt(event->position().toPoint()));
}

PointChartWidget::PointChartWidget(const PointChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart) {
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PointChartWidget::Plot() const {
  return QRect(kAxisWidth, kLegend, width() - kAxisWidth - 60, height() - kLegend - kBottom);
}

PointChartWidget::Range PointChartWidget::Bounds() const {
  Range range{1, 1, 0, 0};
  bool any = false;
  for (const PointSeries& series : chart_.Series()) {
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

QPointF PointChartWidget::Map(const Range& r, double x, double y) const {
  const QRect plot = Plot();
  return {plot.left() + (x - r.x0) / (r.x1 - r.x0) * plot.width(),
          plot.bottom() - (y - r.y0) / (r.y1 - r.y0) * plot.height()};
}

void PointChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  std::vector<std::pair<QString, QColor>> legend;
  for (const PointSeries& series : chart_.Series())
    legend.emplace_back(Text(series.name), ToQColor(series.color, palette()));
  DrawLegend(painter, QRect(kAxisWidth, 0, width(), kLegend), legend);
  const QRect plot = Plot();
  const Range range = Bounds();
  DrawValueAxis(painter, plot, range.y0, range.y1, {});
  painter.setPen(Qt::black);
  painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), kBottom - 2),
                   Qt::AlignLeft | Qt::AlignTop, Number(range.x0));
  painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), kBottom - 2),
                   Qt::AlignHCenter | Qt::AlignTop, Text(chart_.XTitle()));
  painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), kBottom - 2),
                   Qt::AlignRight | Qt::AlignTop, Number(range.x1));
  // The lines first, so that the games on a record stay in sight above its line. Their
  // values go right of the plot, moved apart where two lines lie close.
  std::vector<std::pair<double, const PointSeries*>> lines;
  for (const PointSeries& series : chart_.Series())
    if (series.line) lines.emplace_back(Map(range, range.x0, *series.line).y(), &series);
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  double label_y = -1e9;
  const double spacing = painter.fontMetrics().height();
  for (const auto& [y, series] : lines) {
    painter.setPen(QPen(ToQColor(series->color, palette()), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    label_y = std::max(y, label_y + spacing);
    painter.drawText(QPointF(plot.right() + 4, label_y + 4), Number(*series->line));
  }
  // The dots are set straight into an image: a long history puts a hundred thousand of
  // them on a few hundred pixels, far too many to draw one by one as shapes.
  // The more games share a column of pixels, the smaller their dots, and the lighter, so
  // that where they crowd the colours still show how many of each level lie there.
  std::size_t games = 0;
  for (const PointSeries& series : chart_.Series()) games += series.points.size();
  const double crowd = double(games) / double(std::max(plot.width(), 1));
  const int dot = crowd < 1 ? 5 : crowd < 4 ? 4 : crowd < 16 ? 3 : crowd < 64 ? 2 : 1;
  painter.setOpacity(crowd < 16 ? 1.0 : 0.6);
  QImage dots(size(), QImage::Format_ARGB32_Premultiplied);
  for (const PointSeries& series : chart_.Series()) {
    dots.fill(Qt::transparent);
    const QRgb color = ToQColor(series.color, palette()).rgba();
    for (const ChartPoint& p : series.points) {
      const QPoint centre = Map(range, p.x, p.y).toPoint();
      const int left = std::max(centre.x() - dot / 2, 0);
      const int right = std::min(centre.x() - dot / 2 + dot, dots.width());
      for (int y = std::max(centre.y() - dot / 2, 0);
           y < std::min(centre.y() - dot / 2 + dot, dots.height()); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dots.scanLine(y));
        std::fill(line + left, line + std::max(left, right), color);
      }
    }
    painter.drawImage(0, 0, dots);
  }
}

QString PointChartWidget::ValuesAt(QPoint point) const {
  const Range range = Bounds();
  double nearest = 8 * 8;  // within 8 pixels
  QString text;
  for (const PointSeries& series : chart_.Series()) {
    for (const ChartPoint& p : series.points) {
      const QPointF d = Map(range, p.x, p.y) - point;
      if (const double distance = d.x() * d.x() + d.y() * d.y(); distance < nearest) {
        nearest = distance;
        text = Text(series.name) + ", " + Text(chart_.XTitle()) + " " + Number(p.x) + ": " +
               Text(chart_.YTitle()) + " " + Number(p.y);
      }
    }
    if (text.isEmpty() && series.line &&
        std::abs(Map(range, range.x0, *series.line).y() - point.y()) < 3)
      text = Text(series.name) + ": " + Text(chart_.LineTitle()) + " " + Number(*series.line);
  }
  return text;
}

void PointChartWidget::mouseMoveEvent(QMouseEvent* event) {
  ShowTip(this, event, ValuesAt(event->position().toPoint()));
}

}  // namespace kn::ui::qt
