// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::ui {

// The program's one scratch integer: the last random draw (who opens, the computer's cell,
// the background sound) and, after a recording, the average score. Every layer that leaves a
// value there reaches it here; nothing reads it across two operations.
inline int Rnd = 0;

}  // namespace kn::ui
