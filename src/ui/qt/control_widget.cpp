// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/control_widget.h"

#include <QPainter>
#include <QWidget>

namespace kn::ui::qt {

bool IsActivationKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void DrawFocusFrame(QPainter& painter, const QWidget& widget) {
  if (!widget.hasFocus() || !widget.window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  constexpr int kWidth = 3, kInset = kFocusFrameReach - kWidth;
  QPen pen(widget.palette().color(QPalette::Highlight), kWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.save();
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const int half = kWidth / 2;
  painter.drawRect(
      widget.rect().adjusted(kInset + half, kInset + half, -kInset - half - 1, -kInset - half - 1));
  painter.restore();
}

}  // namespace kn::ui::qt
