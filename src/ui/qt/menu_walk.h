// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

namespace kn::ui::qt {

// The menu bar walked by keyboard: F10 opens the first menu, Left and Right go from menu to
// menu, and a screen reader speaks the item the highlight is on at every step.
void InstallMenuWalk(QMainWindow& window);

}  // namespace kn::ui::qt
