// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/chart_layout.h"
#include "ui/controls.h"
#include "ui/error.h"

namespace kn::ui {

// Where an information box of the game's own puts its parts, in whatever pixels its sizes and
// measures count in (a skin gives its device's): the icon at the top left; beside it the
// heading in bold, then each paragraph, one margin apart, each broken into the lines it is
// drawn in (ui/text_lines.h); the button at the bottom right, a little more than a margin
// below the texts or the icon, whichever ends lower.

struct InfoBoxSizes {
  int margin = 0;
  int text_width = 0;  // longer paragraphs wrap
  int icon = 0;        // the icon's side
  int button_width = 0;
  int button_height = 0;
  int button_gap = 0;  // added to the margin above the button
};

struct InfoBoxText {
  std::string text;                // whole, for a reader
  std::vector<std::string> lines;  // as they are drawn
  bool bold = false;
  Rect box;  // text_width wide, as high as its lines
};

struct InfoBoxLayout {
  Rect icon;
  std::vector<InfoBoxText> texts;  // the heading first
  Rect button;
  int width = 0;  // of the client area
  int height = 0;
};

// The measure of the bold font or of the plain one; each is let go before the next is asked.
using InfoBoxMeasure = std::function<std::unique_ptr<TextMeasure>(bool bold)>;

InfoBoxLayout LayOutInfoBox(const InfoText& info, const InfoBoxSizes& sizes,
                            const InfoBoxMeasure& measure);

}  // namespace kn::ui
