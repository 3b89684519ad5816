// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::ui::qt {

// Qt's own texts (the buttons and labels of file dialogs and message boxes, the names readers
// hear for Qt's parts) in Russian, the game's language whatever the system's. False when the
// translations are not installed: Qt's texts then stay English. Call once the application
// object exists and before any window; safe to call more than once.
bool LoadQtRussian();

// The program's locale is Russian, like its texts: Qt's dialogs show sizes, numbers and dates
// the Russian way ("2,0 КиБ", "16.12.2026") whatever the system's locale says. Call before
// the application object exists. The C library's numbers stay the C locale's.
void UseRussianLocale();

}  // namespace kn::ui::qt
