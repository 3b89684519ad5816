// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "ui/accessible_tree.h"
#include "ui/tab_rows.h"

namespace kn::ui {

// Where a reader finds the nodes of ui/accessible_tree.h in their window, and how it walks
// from one to the next: the same for every skin, which only puts the places on its screen.

using TabRowsOfNotebook = std::function<TabRows(const TabbedNotebook&)>;

// A node's place in the window's client area, in the model's pixels, as it is drawn: a page is
// its tab, anything else where the presentation draws it (DrawnRect).
Rect AccessibleBounds(const Control& node, const TabRowsOfNotebook& tab_rows);

// The deepest node under root that holds a point, by holds (which asks the skin, in its own
// pixels, whether a node's place holds it), the frontmost among siblings; root itself when no
// node under it does, nullptr when root does not hold it either.
const Control* AccessibleHitTest(const Control& root,
                                 const std::function<bool(const Control&)>& holds);

// The node step places after node among its parent's nodes (before it for a negative step), or
// nullptr past either end and for the window itself.
Control* AccessibleNeighbour(const Control& node, int step);

}  // namespace kn::ui
