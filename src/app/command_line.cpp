// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/about.h"

namespace kn::app {

namespace {

constexpr int kUsageError = 2;

constexpr const char* kHelp = R"(Usage: krestiki-noliki [--help | --version]
Noughts and crosses against the computer, in a window with a Russian interface.

Options:
  --help     print this help and exit
  --version  print the name, the version and the licence, and exit
Qt's own options, such as -platform, -display or -style, are passed on to Qt.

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

constexpr const char* kHelpInRussian = R"(Запуск: krestiki-noliki [--help | --version]
Крестики-нолики против компьютера, в окне с русским интерфейсом.

Параметры:
  --help     показать эту справку и выйти
  --version  показать название, версию и лицензию и выйти
Собственные параметры Qt, например -platform, -display или -style, передаются Qt.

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

// The help speaks Russian to a player whose locale is Russian, as the game does, and English
// elsewhere (a terminal without Cyrillic, a distribution's tools).
bool RussianLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
      return std::string_view(value).starts_with("ru");
  return false;
}

void PrintVersion(std::ostream& out) {
  out << kProgramName << " (Крестики-нолики) " << Version() << "\nCopyright (C) " << kCopyright
      << "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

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

// How many arguments from the first of these a Qt option takes: 0 when it is none, 1 for the
// option alone or with its "=value", 2 with the value after it.
std::size_t QtOptionLength(std::span<const char* const> from) {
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

// An argument is echoed as typed, except that control characters, which could steer the
// terminal, are shown as escapes.
std::string Printable(std::string_view argument) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f)
      shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xf];
    else
      shown += c;
  }
  return shown;
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
  if (arguments.size() <= 1) return std::nullopt;
  // Every argument is looked at before anything is printed, so that a wrong one is never
  // passed over.
  bool help = false;
  bool version = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (const std::size_t length = QtOptionLength(arguments.subspan(i))) {
      i += length - 1;
    } else if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      err << kProgramName << ": "
          << (argument.starts_with('-') ? "unknown option '" : "unexpected argument '")
          << Printable(argument) << "'\nTry '" << kProgramName
          << " --help' for more information.\n";
      return kUsageError;
    }
  }
  if (!help && !version) return std::nullopt;  // Qt's options alone: the game starts
  if (help)
    out << (RussianLocale() ? kHelpInRussian : kHelp);
  else
    PrintVersion(out);
  return 0;
}

}  // namespace kn::app
