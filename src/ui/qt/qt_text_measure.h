// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <QString>

#include "ui/chart_layout.h"

namespace kn::ui::qt {

// Text measured in a Qt font, for the layouts the model makes (ui/chart_layout.h).
class QtTextMeasure : public TextMeasure {
 public:
  explicit QtTextMeasure(const QFontMetrics& metrics) : metrics_(metrics) {}
  int Width(const std::string& text) const override {
    return metrics_.horizontalAdvance(QString::fromStdString(text));
  }
  int Height() const override { return metrics_.height(); }

 private:
  QFontMetrics metrics_;
};

}  // namespace kn::ui::qt
