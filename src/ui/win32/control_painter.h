// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/caption_fit.h"
#include "ui/controls.h"
#include "ui/tab_rows.h"
#include "ui/win32/caption_fitter.h"
#include "ui/win32/font_cache.h"

namespace kn::ui::win32 {

COLORREF ToColorRef(Color color);

// Draws the model's controls as the game shows them, at the scale of the window's monitor. None
// is a window of its own: the stacking order is the order of drawing, and the model's hit test
// alone decides who takes a click.
class ControlPainter {
 public:
  // What the player's hands single out.
  struct Marks {
    const Control* hovered = nullptr;  // under the pointer
    const Control* pressed = nullptr;  // held down by the mouse
    const Control* framed = nullptr;   // has the keyboard's focus, shown by a frame
  };

  // The model's pixels to the device's; 96 dpi, one to one, until told.
  void SetScale(const DpiScale& scale) { scale_ = scale; }
  const DpiScale& Scale() const { return scale_; }
  // The visible children of a container, back to front, its client area's origin at origin
  // (the device's).
  void PaintChildren(HDC dc, const Container& container, POINT origin, const Marks& marks);
  // A notebook's tabs as they are drawn, in the model's pixels, for a click to find its tab.
  TabRows TabRowsOf(const TabbedNotebook& notebook);
  // The font a control's text is drawn in, at the scale.
  HFONT FontOf(const Control& control);

 private:
  void PaintInside(HDC dc, const Container& container, RECT outer, const Marks& marks);
  void FrameBand(HDC dc, RECT box, HBRUSH brush, int model_width);
  void Paint(HDC dc, const Control& control, RECT box, const Marks& marks);
  void PaintButton(HDC dc, const SpeedButton& button, RECT box, const Marks& marks);
  void PaintGroupBox(HDC dc, const Control& group, RECT box);
  void PaintStatusBar(HDC dc, const StatusBar& bar, RECT box);
  void DrawFocusFrame(HDC dc, RECT box, int reach = kFocusFrameReach, int width = kFocusFrameWidth);
  void FrameValue(HDC dc, const Control& value, RECT box);
  // In font, or else the control's own.
  void DrawCaption(HDC dc, const Control& control, RECT box, UINT format, HFONT font = nullptr);

  DpiScale scale_;
  FontCache fonts_;
  CaptionFitter fitter_{fonts_};
};

}  // namespace kn::ui::win32
