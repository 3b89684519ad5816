// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QMenuBar>

#include "ui/controls.h"

namespace kn::ui::qt {

QColor ToQColor(Color color, const QPalette& palette);
QFont ToQFont(const Font& font);
// The narrow window holds the whole menu bar on one line, on a plain face: the desktop style
// would underline each title on its own, a faint broken line.
void MakeMenuBarPlain(QMenuBar* bar);

}  // namespace kn::ui::qt
