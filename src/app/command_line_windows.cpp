// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "app/command_line_system.h"

namespace kn::app {
namespace {

constexpr const char* kOnFiles = R"(
The game folder is the working folder when that holds a folder "Save", so a
game folder (the unpacked zip) can be carried anywhere; otherwise it is
%APPDATA%\krestiki-noliki, made on the first start.

Files, in the game folder:
  Save\AutoSave.ini  the statistics: read at start, saved after every game and
                     at exit
  Save\History.csv   every finished game, one row each
  Save\*.ini         statistics saved under names of the player's own
  Data base\         sounds and clips that replace the installed ones
Installed beside the program: the media pack "Data base" and the statistics
template AutoSave.ini.

The keys and the rest: F1 in the game.
)";

constexpr const char* kOnFilesInRussian = R"(
Папка игры — рабочая папка, если в ней есть папка "Save": такую папку игры
(распакованный архив) можно переносить куда угодно; иначе это
%APPDATA%\krestiki-noliki, создаваемая при первом запуске.

Файлы в папке игры:
  Save\AutoSave.ini  статистика: читается при запуске, записывается после
                     каждой игры и при выходе
  Save\History.csv   все сыгранные игры, по строке на игру
  Save\*.ini         статистика, сохранённая под именами игрока
  Data base\         звуки и ролики, заменяющие установленные
Рядом с программой устанавливаются набор звуков и роликов "Data base" и шаблон
статистики AutoSave.ini.

Клавиши и остальное: F1 в игре.
)";

}  // namespace

const char* HelpOnFiles(bool russian) {
  return russian ? kOnFilesInRussian : kOnFiles;
}

// The language Windows shows its own texts in.
bool RussianLocale() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN;
}

// The skin reads no options of its own.
std::size_t ToolkitOptionLength(std::span<const char* const>) {
  return 0;
}

}  // namespace kn::app
