// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/gdi_text_measure.h"

#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {

GdiTextMeasure::GdiTextMeasure(HDC dc, HFONT font) : dc_(dc), old_font_(SelectObject(dc, font)) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  height_ = metrics.tmHeight;
}

GdiTextMeasure::~GdiTextMeasure() {
  SelectObject(dc_, old_font_);
}

int GdiTextMeasure::Width(const std::string& text) const {
  const std::wstring wide = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

// The ink begins after the first letter's left bearing and ends its last letter's right
// bearing short of the advance; a slanted letter's negative bearing reaches past it. A font
// without such widths (a bitmap one) has its ink within the advance.
CaptionInk GdiTextMeasure::Ink(const std::string& text) const {
  const std::wstring wide = Wide(text);
  CaptionInk ink;
  ink.advance = Width(text);
  ink.ink_right = ink.advance;
  ink.height = height_;
  ABC first{}, last{};
  if (!wide.empty() && GetCharABCWidthsW(dc_, wide.front(), wide.front(), &first) &&
      GetCharABCWidthsW(dc_, wide.back(), wide.back(), &last)) {
    ink.ink_left = first.abcA;
    ink.ink_right = ink.advance - last.abcC;
  }
  return ink;
}

}  // namespace kn::ui::win32
