// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/presentation.h"
#include "ui/web/canvas_measures.h"

namespace kn::ui::web {

// A model's colour as 0xRRGGBB, the system's colours in the design's light palette.
int RgbOf(Color color);

// Draws a window's items into its canvas in the page, in the canvas's own pixels: each model
// rectangle by its edges, so that what touches in the model touches on the screen.
class CanvasPainter {
 public:
  CanvasPainter(int window, const CanvasMeasures& measures)
      : window_(window), measures_(measures) {}
  void Paint(const std::vector<DrawItem>& items) const;

 private:
  struct ItemPainter;
  int window_;
  const CanvasMeasures& measures_;
};

}  // namespace kn::ui::web
