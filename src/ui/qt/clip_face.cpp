// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/clip_face.h"

#include <QPainter>

namespace kn::ui::qt {

// Paints one picture centred on a plain background; SetFrame replaces it and asks for a repaint.
ClipFace::ClipFace(QWidget* area) : QWidget(area) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void ClipFace::SetFrame(QImage frame) {
  frame_ = std::move(frame);
  update();
}

void ClipFace::Clear() {
  hide();
  frame_ = QImage();
}

void ClipFace::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Qt does not erase an opaque widget, so the fill must come first, even without a frame.
  painter.fillRect(rect(), palette().color(backgroundRole()));
  if (frame_.isNull()) return;
  QRect clip(QPoint(), frame_.size());
  clip.moveCenter(rect().center());
  painter.drawImage(clip, frame_);
}

}  // namespace kn::ui::qt
