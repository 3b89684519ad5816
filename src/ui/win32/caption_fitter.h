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
// fitted once for its font and cell size, not at every paint.
class CaptionFitter {
 public:
  explicit CaptionFitter(FontCache& fonts) : fonts_(fonts) {}
  HFONT Fitted(HDC dc, const Control& cell);

 private:
  struct Fit {
    std::string caption;
    Font font;
    int width;
    int height;
    HFONT fitted;
  };
  FontCache& fonts_;
  std::vector<Fit> fits_;
};

}  // namespace kn::ui::win32
