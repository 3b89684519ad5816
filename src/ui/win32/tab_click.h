// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "ui/controls.h"
#include "ui/tab_rows.h"

namespace kn::ui::win32 {

struct TabHit {
  TabbedNotebook* notebook = nullptr;  // none when the press is on no tab
  int tab = -1;
};

// The notebook tab that a press at (x, y) of the window lands on. hit is what the model's hit
// test finds there: a tab takes the press only where that is its notebook or lies in it, so
// that whatever lies in front of a notebook keeps its tabs from turning. rows_of lays out a
// notebook's tabs as they are drawn.
TabHit TabHitAt(Control* hit, int x, int y,
                const std::function<TabRows(const TabbedNotebook&)>& rows_of);

}  // namespace kn::ui::win32
