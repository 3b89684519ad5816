// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>
#include <string_view>

#include "app/command_line_system.h"

namespace kn::app {
namespace {

constexpr const char* kOnFiles = R"(Qt's own options, such as -platform, -display or -style, are passed on to Qt.

The game folder is the working directory when that holds a folder "Save", so a
game folder can be carried anywhere; otherwise it is
$XDG_DATA_HOME/krestiki-noliki (~/.local/share/krestiki-noliki when
XDG_DATA_HOME is unset), made on the first start.

Files, in the game folder:
  Save/AutoSave.ini  the statistics: read at start, saved after every game and
                     at exit
  Save/History.csv   every finished game, one row each
  Save/*.ini         statistics saved under names of the player's own
  Data base/         sounds and clips that replace the installed ones
Installed with the game, in ../share/krestiki-noliki from the program's folder:
the media pack "Data base" and the statistics template AutoSave.ini.

The keys and the rest: man 6 krestiki-noliki
)";

constexpr const char* kOnFilesInRussian = R"(Собственные параметры Qt, например -platform, -display или -style, передаются Qt.

Папка игры — рабочая папка, если в ней есть папка "Save": такую папку игры
можно переносить куда угодно; иначе это $XDG_DATA_HOME/krestiki-noliki
(~/.local/share/krestiki-noliki, если XDG_DATA_HOME не задана), создаваемая
при первом запуске.

Файлы в папке игры:
  Save/AutoSave.ini  статистика: читается при запуске, записывается после
                     каждой игры и при выходе
  Save/History.csv   все сыгранные игры, по строке на игру
  Save/*.ini         статистика, сохранённая под именами игрока
  Data base/         звуки и ролики, заменяющие установленные
Вместе с игрой устанавливаются (в ../share/krestiki-noliki от папки программы)
набор звуков и роликов "Data base" и шаблон статистики AutoSave.ini.

Клавиши и остальное: man 6 krestiki-noliki
)";

// The options every Qt program takes, and whether a value follows: they are Qt's to read, so
// the game lets them through instead of refusing them as unknown. Qt reads each with one dash
// or two, and those with a value also as "-name=value".
struct QtOption {
  std::string_view name;
  bool takes_value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"display", true},
    {"geometry", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"name", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

}  // namespace

const char* HelpOnFiles(bool russian) {
  return russian ? kOnFilesInRussian : kOnFiles;
}

// The help speaks Russian to a player whose locale is Russian, as the game does, and English
// elsewhere (a terminal without Cyrillic, a distribution's tools).
bool RussianLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
      return std::string_view(value).starts_with("ru");
  return false;
}

// A Qt option takes 1 argument alone or with its "=value", 2 with the value after it.
std::size_t ToolkitOptionLength(std::span<const char* const> from) {
  std::string_view argument = from.front();
  if (!argument.starts_with('-')) return 0;
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    if (argument == option.name) return !option.takes_value ? 1 : from.size() > 1 ? 2 : 0;
    if (option.takes_value && argument.starts_with(option.name) &&
        argument.substr(option.name.size()).starts_with('='))
      return 1;
  }
  return 0;
}

}  // namespace kn::app
