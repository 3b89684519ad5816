// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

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

The game folder is the working directory when that holds a folder "Save", so a
game folder can be carried anywhere; otherwise it is
$XDG_DATA_HOME/krestiki-noliki (~/.local/share/krestiki-noliki when
XDG_DATA_HOME is unset), made on the first start.

Files, in the game folder:
  Save/AutoSave.ini  the statistics: read at start, saved at exit
  Save/*.ini         statistics saved under names of the player's own
  Data base/         sounds and clips that replace the installed ones
Installed with the game, in ../share/krestiki-noliki from the program's folder:
the media pack "Data base" and the statistics template AutoSave.ini.

The keys and the rest: man 6 krestiki-noliki
)";

void PrintVersion(std::ostream& out) {
  out << kProgramName << " (Крестики-нолики) " << Version() << "\nCopyright (C) " << kCopyright
      << "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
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
  for (std::string_view argument : arguments.subspan(1)) {
    if (argument == "--help") {
      help = true;
    } else if (argument != "--version") {
      err << kProgramName << ": "
          << (argument.starts_with('-') ? "unknown option '" : "unexpected argument '")
          << Printable(argument) << "'\nTry '" << kProgramName
          << " --help' for more information.\n";
      return kUsageError;
    }
  }
  if (help)
    out << kHelp;
  else
    PrintVersion(out);
  return 0;
}

}  // namespace kn::app
