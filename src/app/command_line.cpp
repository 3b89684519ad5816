// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "app/about.h"
#include "app/command_line_system.h"

namespace kn::app {

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage = R"(Usage: krestiki-noliki [--help | --version]
Noughts and crosses against the computer, in a window with a Russian interface.

Options:
  --help     print this help and exit
  --version  print the name, the version and the licence, and exit
)";
constexpr const char* kUsageInRussian = R"(Запуск: krestiki-noliki [--help | --version]
Крестики-нолики против компьютера, в окне с русским интерфейсом.

Параметры:
  --help     показать эту справку и выйти
  --version  показать название, версию и лицензию и выйти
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
  bool version = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (const std::size_t length = ToolkitOptionLength(arguments.subspan(i))) {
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
  if (!help && !version) return std::nullopt;  // the toolkit's options alone: the game starts
  if (!help) {
    PrintVersion(out);
    return 0;
  }
  const bool russian = RussianLocale();
  out << (russian ? kUsageInRussian : kUsage) << HelpOnFiles(russian);
  return 0;
}

}  // namespace kn::app
