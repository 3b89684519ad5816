// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>

// What the command line says, and lets through, on the system the game runs on.
namespace kn::app {

// The help's part that differs between the systems, after the options: the toolkit's options,
// the game folder and the files, in Russian or in English.
const char* HelpOnFiles(bool russian);
// Whether the player reads Russian: the help is then Russian, as the game is.
bool RussianLocale();
// How many arguments from the first of these belong to the window toolkit, which reads them
// itself: 0 when the first is none of its options.
std::size_t ToolkitOptionLength(std::span<const char* const> from);

}  // namespace kn::app
