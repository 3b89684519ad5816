// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// The GDI font of each of the model's fonts at each pixel size it is drawn in, made once: a
// handful serve every control, and every paint asks again.
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // font's pixel height is the device's.
  HFONT Get(const Font& font);
  // font's pixel height is the model's, drawn at scale.
  HFONT Get(const Font& font, const DpiScale& scale);

 private:
  std::vector<std::pair<Font, HFONT>> fonts_;
};

}  // namespace kn::ui::win32
