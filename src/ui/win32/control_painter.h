// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/win32/font_cache.h"

namespace kn::ui::win32 {

COLORREF ToColorRef(Color color);

// Draws the model's controls as the game shows them (of notebooks, so far only what lies on
// the page shown: their tabs are not drawn). None is a window of its own: the stacking order is the
// order of drawing, and the model's hit test alone decides who takes a click.
class ControlPainter {
 public:
  // What the player's hands single out.
  struct Marks {
    const Control* hovered = nullptr;  // under the pointer
    const Control* pressed = nullptr;  // held down by the mouse
    const Control* framed = nullptr;   // has the keyboard's focus, shown by a frame
  };

  // The visible children of a container, back to front, its client area's origin at origin.
  void PaintChildren(HDC dc, const Container& container, POINT origin, const Marks& marks);

 private:
  void Paint(HDC dc, const Control& control, RECT box, const Marks& marks);
  void PaintButton(HDC dc, const SpeedButton& button, RECT box, const Marks& marks);
  void PaintGroupBox(HDC dc, const Control& group, RECT box);
  void PaintStatusBar(HDC dc, const StatusBar& bar, RECT box);
  void DrawFocusFrame(HDC dc, RECT box);
  void DrawCaption(HDC dc, const Control& control, RECT box, UINT format);

  FontCache fonts_;
};

}  // namespace kn::ui::win32
