// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "ui/controls.h"

namespace kn::ui::win32 {

// The GDI font of each of the model's fonts, made once: a handful serve every control, and
// every paint asks again.
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  HFONT Get(const Font& font);

 private:
  std::vector<std::pair<Font, HFONT>> fonts_;
};

}  // namespace kn::ui::win32
