// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::ui::web {

// Lets the page know when the game waits for it in the middle of a call (a box, a dialog: the
// module is paused there by Asyncify), and when it goes on: until then, nothing else of the page
// may enter the module.
void TellThePageOfWaits();

}  // namespace kn::ui::web
