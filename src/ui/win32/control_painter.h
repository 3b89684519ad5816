// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/tab_rows.h"
#include "ui/win32/caption_fitter.h"
#include "ui/win32/font_cache.h"

namespace kn::ui::win32 {

COLORREF ToColorRef(Color color);

// Draws the model's controls as the game shows them (of group boxes, so far only what lies
// in them). None is a window of its own: the stacking order is the order of
// drawing, and the model's hit test alone decides who takes a click.
class ControlPainter {
 public:
  struct Pointer {
    const Control* hovered = nullptr;  // under the pointer
    const Control* pressed = nullptr;  // held down by the mouse
  };

  // The visible children of a container, back to front, its client area's origin at origin.
  void PaintChildren(HDC dc, const Container& container, POINT origin, const Pointer& pointer);
  // A notebook's tabs as they are drawn, for a click to find its tab.
  TabRows TabRowsOf(const TabbedNotebook& notebook);

 private:
  void Paint(HDC dc, const Control& control, RECT box, const Pointer& pointer);
  void PaintButton(HDC dc, const SpeedButton& button, RECT box, const Pointer& pointer);
  void PaintStatusBar(HDC dc, const StatusBar& bar, RECT box);
  // In font, or else the control's own.
  void DrawCaption(HDC dc, const Control& control, RECT box, UINT format, HFONT font = nullptr);

  FontCache fonts_;
  CaptionFitter fitter_{fonts_};
};

}  // namespace kn::ui::win32
