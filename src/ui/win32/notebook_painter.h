// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/tab_rows.h"

namespace kn::ui::win32 {

// The rows of a notebook's tabs, its pages' captions measured in font.
TabRows NotebookTabRows(HDC dc, HFONT font, const TabbedNotebook& notebook);

// Where a notebook in box shows its page: below the tabs, inside the page's frame.
RECT NotebookPageBox(const TabRows& rows, RECT box);

// The tabs in the order tab_rows gives, the selected one over its neighbours and open towards
// its page, and the frame around the page.
void PaintNotebook(HDC dc, HFONT font, const TabbedNotebook& notebook, const TabRows& rows,
                   RECT box);

}  // namespace kn::ui::win32
