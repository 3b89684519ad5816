// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_font_measures.h"

#include <QFontMetricsF>

#include "ui/qt/widgets.h"

namespace kn::ui::qt {
int QtTextMeasure::Width(const std::string& text) const {
  return metrics_.horizontalAdvance(QString::fromStdString(text));
}

std::unique_ptr<TextMeasure> QtFontMeasures::In(const Font& font) const {
  return std::make_unique<QtTextMeasure>(QFontMetrics(ToQFont(font)));
}

CaptionInk QtFontMeasures::InkAt(const Font& font, int pixel_size, const std::string& text) const {
  QFont sized = ToQFont(font);
  sized.setPixelSize(pixel_size);
  const QFontMetricsF metrics(sized);
  const QString caption = QString::fromStdString(text);
  const QRectF ink = metrics.tightBoundingRect(caption);
  return {metrics.horizontalAdvance(caption), ink.left(), ink.right(), metrics.height()};
}

}  // namespace kn::ui::qt
