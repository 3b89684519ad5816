// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/control_widget.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace kn::ui::qt {

bool ControlWidget::TakesInput() const {
  return control_.TakesInput() && !BlockedByModalWindow(dynamic_cast<const QWidget&>(*this));
}

bool ControlWidget::InputStateChanged() {
  const bool takes_input = TakesInput();
  if (told_takes_input_ == takes_input) return false;
  told_takes_input_ = takes_input;
  return true;
}

void ControlWidget::Activate() {
  if (BlockedByModalWindow(dynamic_cast<const QWidget&>(*this))) return;
  dispatcher_.Dispatch([this] { control_.Click(); });
}

bool BlockedByModalWindow(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != widget.window();
}

void DrawFocusFrame(QPainter& painter, const QWidget& widget, int reach, int width) {
  if (!widget.hasFocus() || !widget.window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  const int inset = reach - width;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(widget.palette().color(QPalette::Highlight));
  // The band as the outer rectangle less the inner one, whole pixels for any width.
  const QRect outer = widget.rect().adjusted(inset, inset, -inset, -inset);
  QPainterPath band;
  band.addRect(outer);
  band.addRect(outer.adjusted(width, width, -width, -width));
  painter.drawPath(band);
  painter.restore();
}

}  // namespace kn::ui::qt
