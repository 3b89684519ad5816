// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace kn::ui {

// Why a file dialog does not take a name the player typed, in the player's words; empty where
// it takes it. A typed name is one name, taken as typed, never read as another.

// A name that holds a character no file name may hold (" < > | * ?), which a dialog would read
// as a list of names or a pattern; a path's separators and a drive's colon are the dialog's.
std::string RefusalOfCharacters(const std::string& typed);

// A name that makes the path longer than longest characters (UTF-16 code units, as the system
// counts them): the folder shown before a name that is no path of its own, default_ext (without
// the dot; empty for none) after a name without an extension.
std::string RefusalOfLength(const std::string& typed, const std::string& folder,
                            const std::string& default_ext, std::size_t longest);

}  // namespace kn::ui
