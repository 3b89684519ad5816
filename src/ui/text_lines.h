// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "ui/chart_layout.h"

namespace kn::ui {

// A paragraph broken into the lines it is drawn in, within width as measure counts it: at the
// spaces, as many words on a line as fit, a word wider than the width alone on its line. A
// skin draws each line as it is, with the measure it laid them out with, so that no line is
// drawn wider than the room it was given.
std::vector<std::string> BreakIntoLines(const std::string& text, int width,
                                        const TextMeasure& measure);

}  // namespace kn::ui
