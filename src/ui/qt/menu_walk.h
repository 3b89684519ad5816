// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

namespace kn::ui::qt {

// The menu bar walked by keyboard: Left and Right go from menu to menu, and a screen reader
// speaks the item the highlight is on at every step.
void InstallMenuWalk(QMainWindow& window);
// Opens the window's first menu, as F10 does on every desktop.
void OpenFirstMenu(QMainWindow& window);

}  // namespace kn::ui::qt
