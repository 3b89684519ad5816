// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/presentation.h"
#include "ui/tab_rows.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdi_font_measures.h"

namespace kn::ui::win32 {

COLORREF ToColorRef(Color color);

// Draws what the model presents of a window (ui/presentation.h) with GDI, at the scale of the
// window's monitor. No control is a window of its own: the order of the items is the order of
// drawing, and the model's hit test alone decides who takes a click.
class ControlPainter {
 public:
  using Marks = ui::Marks;

  // The model's pixels to the device's; 96 dpi, one to one, until told.
  void SetScale(const DpiScale& scale) { scale_ = scale; }
  const DpiScale& Scale() const { return scale_; }
  // What a container shows, its client area's origin at origin (the device's).
  void PaintChildren(HDC dc, const Container& container, POINT origin, const Marks& marks);
  // A notebook's tabs as they are drawn, in the model's pixels, for a click to find its tab.
  TabRows TabRowsOf(const TabbedNotebook& notebook) const;
  const FontMeasures& Measures() const { return measures_; }

 private:
  struct ItemPainter;

  DpiScale scale_;
  FontCache fonts_;
  GdiFontMeasures measures_{fonts_, scale_};
  CaptionFitter fitter_;
};

}  // namespace kn::ui::win32
