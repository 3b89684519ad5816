// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/tab_click.h"

#include "ui/win32/window_origin.h"

namespace kn::ui::win32 {

TabHit TabHitAt(Control* hit, int x, int y,
                const std::function<TabRows(const TabbedNotebook&)>& rows_of) {
  // The nearest notebook that holds what was hit, or was hit itself.
  for (Control* c = hit; c != nullptr; c = c->Parent()) {
    auto* notebook = dynamic_cast<TabbedNotebook*>(c);
    if (notebook == nullptr) continue;
    const Point origin = WindowOrigin(*notebook);
    const int tab = TabAt(rows_of(*notebook), x - origin.x, y - origin.y);
    return tab >= 0 ? TabHit{notebook, tab} : TabHit{};
  }
  return {};
}

}  // namespace kn::ui::win32
