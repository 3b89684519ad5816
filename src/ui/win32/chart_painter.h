// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/presentation.h"  // IsChart, ChartValuesAt
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// Draws a bar or point chart into box (the device's) as ui/chart_layout lays it out in the
// model's pixels, scaled; its texts measured and written in font, which is drawn at that
// scale. Nothing of it reaches past the box.
void PaintChart(HDC dc, const Control& chart, RECT box, HFONT font, const DpiScale& scale);

}  // namespace kn::ui::win32
