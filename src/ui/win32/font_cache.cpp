// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/font_cache.h"

#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {

FontCache::~FontCache() {
  for (const auto& [font, handle] : fonts_) DeleteObject(handle);
}

HFONT FontCache::Get(const Font& font) {
  for (const auto& [known, handle] : fonts_)
    if (known == font) return handle;
  // A negative height asks for the height of the letters, as the design's pixel sizes mean.
  // Every text of the game is Russian: the Cyrillic character set makes Windows take a face
  // that has the letters. The system's own (DEFAULT_CHARSET) would give a Western Windows its
  // raster "MS Sans Serif", which has none.
  const HFONT handle =
      CreateFontW(-font.pixel_height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                  font.underline, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font.family).c_str());
  return fonts_.emplace_back(font, handle).second;
}

HFONT FontCache::Get(const Font& font, const DpiScale& scale) {
  Font scaled = font;
  scaled.pixel_height = scale.ToDevice(font.pixel_height);
  return Get(scaled);
}

}  // namespace kn::ui::win32
