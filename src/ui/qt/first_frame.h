// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWindow;

namespace kn::ui::qt {

// Runs work once, right after window has first been drawn on the screen: for what the first
// frame does not need and must not wait for.
void AfterFirstFrame(QWindow* window, std::function<void()> work);

}  // namespace kn::ui::qt
