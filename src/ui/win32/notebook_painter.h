// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/tab_rows.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// The rows of a notebook's tabs in the model's pixels, as the model's hit test counts them; its
// pages' captions measured in font, which is drawn at scale.
TabRows NotebookTabRows(HDC dc, HFONT font, const TabbedNotebook& notebook, const DpiScale& scale);

// Where a notebook's page starts in the notebook, in the model's pixels: below the tabs,
// inside the page's frame.
Point NotebookPageOrigin(const TabRows& rows);
// How high a notebook is drawn, in the model's pixels: as the design has it, or taller where
// its rows of tabs, as high as the font's lines, leave a page too little room for what it holds
// (the design's heights were made for lower tabs), so that no page is cut at its frame.
int NotebookHeight(const TabbedNotebook& notebook, const TabRows& rows);
// Where a notebook in box (the device's) shows its page.
RECT NotebookPageBox(const TabRows& rows, RECT box, const DpiScale& scale);

// Where a notebook in box (the device's) shows the caption of a tab: the selected one stands
// higher and wider than the rest.
RECT NotebookTabBox(const TabbedNotebook& notebook, const TabRows& rows, int tab, RECT box,
                    const DpiScale& scale);

// The tabs in the order tab_rows gives, the selected one over its neighbours and open towards
// its page, and the frame around the page; at scale in box.
void PaintNotebook(HDC dc, HFONT font, const TabbedNotebook& notebook, const TabRows& rows,
                   RECT box, const DpiScale& scale);

}  // namespace kn::ui::win32
