// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/chart_layout.h"
#include "ui/controls.h"
#include "ui/tab_rows.h"

namespace kn::ui {

// The raised edge around a notebook's page, and the room inside it.
inline constexpr int kNotebookFrame = 2;
// How much higher and wider the selected tab stands than the others.
inline constexpr int kSelectedTabLift = 2;

// The rows of a notebook's tabs, its pages' captions measured in its font.
TabRows NotebookTabRows(const TabbedNotebook& notebook, const TextMeasure& measure);

// Where a notebook's page starts in the notebook: below the tabs, inside the page's frame.
Point NotebookPageOrigin(const TabRows& rows);

// How high a notebook is drawn: as the design has it, or taller where its rows of tabs, as
// high as the font's lines, leave a page too little room for what it holds (the design's
// heights were made for lower tabs), so that no page is cut at its frame and its last line
// keeps the room of a value's focus frame above the frame's edge. A reader is told the same.
int NotebookHeight(const TabbedNotebook& notebook, const TabRows& rows);

// Where a notebook's shown page lies in the notebook: its frame's inside below the tabs.
Rect NotebookPageRect(const TabbedNotebook& notebook, const TabRows& rows);

// Where a notebook shows the caption of a tab, in the notebook: the selected one stands higher
// and wider than the rest.
Rect NotebookTabRect(const TabbedNotebook& notebook, const TabRows& rows, int tab);

}  // namespace kn::ui
