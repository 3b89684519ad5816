// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace kn::ui::qt {

// Where a clip shows: covers its area with the button face and paints the clip's latest
// frame at its own size in the middle (a larger one is cut at the edges). The frames are
// decoded on the media thread and handed over as pictures, so showing one costs the window
// a paint and nothing more.
class ClipFace : public QWidget {
 public:
  explicit ClipFace(QWidget* area);
  void SetFrame(QImage frame);
  // Hidden, with no frame left over for the next clip's first paint.
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage frame_;
};

}  // namespace kn::ui::qt
