// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/error.h"

namespace kn::ui::win32 {

// The information box, modal to owner: the heading in bold over the paragraphs, beside the
// window's icon (Windows' information icon while the window has none), and one button
// "Закрыть" that Enter and Escape press too. A message box has no bold line, so this is a
// dialog of the game's own.
void ShowInfoBox(HWND owner, const InfoText& info);

}  // namespace kn::ui::win32
