// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/error.h"

namespace kn::app {

// "? -> Справка" (F1): how to play, the levels, how a move is scored, the keys, and where the
// statistics and the history are kept (the game folder's files, named in full, or in
// files_place where the player has no folder to open). The keys of "Новая игра" and "Выход" are
// the menu's, which differ where a browser keeps the desktop's.
ui::InfoText HelpText(const std::filesystem::path& game_folder, const std::string& new_game_keys,
                      const std::string& exit_keys, const std::string& files_place = {});

// A file or folder of the game folder in «», as the game's texts name them: in full where the
// game folder's path is of use to the player (ui::ShownFolder).
std::string QuotedInGameFolder(const std::filesystem::path& game_folder, std::string_view path);

}  // namespace kn::app
