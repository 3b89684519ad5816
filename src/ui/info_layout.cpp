// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/info_layout.h"

#include <algorithm>

#include "ui/text_lines.h"

namespace kn::ui {

// The layout keeps the whole text_width for each text, though its longest line may be
// narrower: Wine draws a long line up to a pixel wider than it measures it, and the box's
// margin beyond the longest line leaves room for that pixel.
InfoBoxLayout LayOutInfoBox(const InfoText& info, const InfoBoxSizes& sizes,
                            const InfoBoxMeasure& measure) {
  InfoBoxLayout layout;
  const int m = sizes.margin;
  layout.icon = {m, m, sizes.icon, sizes.icon};
  const int left = m + sizes.icon + m;
  int right = left, bottom = 0;
  auto add = [&](const std::string& text, bool bold) {
    const std::unique_ptr<TextMeasure> font = measure(bold);
    InfoBoxText shown{text, BreakIntoLines(text, sizes.text_width, *font), bold, {}};
    for (const std::string& line : shown.lines) right = std::max(right, left + font->Width(line));
    shown.box = {left, bottom + m, sizes.text_width,
                 font->Height() * static_cast<int>(shown.lines.size())};
    bottom = shown.box.top + shown.box.height;
    layout.texts.push_back(std::move(shown));
  };
  add(info.heading, true);
  for (const std::string& paragraph : info.paragraphs) add(paragraph, false);
  bottom = std::max(bottom, m + sizes.icon);
  layout.width = std::max(right, sizes.button_width) + m;
  const int button_top = bottom + m + sizes.button_gap;
  layout.button = {layout.width - m - sizes.button_width, button_top, sizes.button_width,
                   sizes.button_height};
  layout.height = button_top + sizes.button_height + m;
  return layout;
}

}  // namespace kn::ui
