// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/win32/font_cache.h"

namespace kn::ui::win32 {

// The font a cell's caption ("Ничья" in the board's big letters) is drawn in: the cell's own,
// made smaller where the caption would not lie whole clear of the focus frame. A caption is
// fitted once for its font and cell size on the device, not at every paint.
class CaptionFitter {
 public:
  explicit CaptionFitter(FontCache& fonts) : fonts_(fonts) {}
  HFONT Fitted(HDC dc, const Control& cell, const DpiScale& scale);

 private:
  struct Fit {
    std::string caption;
    Font font;  // as drawn, in device pixels
    int width;  // of the cell on the device
    int height;
    HFONT fitted;
  };
  FontCache& fonts_;
  std::vector<Fit> fits_;
};

}  // namespace kn::ui::win32
