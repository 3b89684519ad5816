// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/fakes.h"

namespace kn::app {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer Answered(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "krestiki-noliki");
  std::ostringstream out, err;
  const std::optional<int> status = AnswerCommandLine(arguments, out, err);
  return {status, out.str(), err.str()};
}

constexpr const char* kHelpFirstLine = "Usage: krestiki-noliki [--help | --version]\n";
constexpr const char* kVersionFirstLine = "krestiki-noliki (Крестики-нолики) " KN_VERSION "\n";

TEST(CommandLine, WithoutArgumentsTheGameStartsAndNothingIsPrinted) {
  const Answer answer = Answered({});
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLine, HelpAndVersionPrintToStandardOutputAndSucceed) {
  const struct {
    std::vector<const char*> arguments;
    const char* first_line;
  } cases[] = {
      {{"--help"}, kHelpFirstLine},
      {{"--version"}, kVersionFirstLine},
      {{"--version", "--help"}, kHelpFirstLine},  // the help says more
      {{"--help", "--help"}, kHelpFirstLine},
  };
  for (const auto& c : cases) {
    const Answer answer = Answered(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.out.starts_with(c.first_line)) << answer.out;
    EXPECT_EQ(answer.err, "");
  }
}

#ifndef _WIN32
// To a Russian locale the help speaks Russian, as the game does.
TEST(CommandLine, HelpSpeaksRussianInARussianLocale) {
  const test::ScopedVariable all("LC_ALL", std::nullopt);
  const test::ScopedVariable messages("LC_MESSAGES", std::nullopt);
  const test::ScopedVariable lang("LANG", "ru_RU.UTF-8");
  const std::string help = Answered({"--help"}).out;
  EXPECT_TRUE(help.starts_with("Запуск: krestiki-noliki [--help | --version]\n")) << help;
  for (const char* expected :
       {"  --help ", "  --version ", "Save/AutoSave.ini", "Save/History.csv"})
    EXPECT_NE(help.find(expected), std::string::npos) << expected;
}
#endif

TEST(CommandLine, HelpNamesTheOptionsTheGameFolderRuleAndTheFiles) {
  const std::string help = Answered({"--help"}).out;
#ifdef _WIN32
  const char* folder = "%APPDATA%\\krestiki-noliki";
  const char* files[] = {"Save\\AutoSave.ini", "Data base\\", "F1"};
#else
  const char* folder = "$XDG_DATA_HOME/krestiki-noliki";
  const char* files[] = {"Save/AutoSave.ini", "Data base/", "man 6"};
#endif
  for (const char* expected : {"  --help ", "  --version ", "\"Save\"", "AutoSave.ini.", folder})
    EXPECT_NE(help.find(expected), std::string::npos) << expected;
  for (const char* expected : files) EXPECT_NE(help.find(expected), std::string::npos) << expected;
}

#ifdef _WIN32
// The Windows game has no toolkit reading options of its own: Qt's are as unknown as any.
TEST(CommandLine, QtsOptionsAreUnknownOnWindows) {
  EXPECT_EQ(Answered({"-style", "Windows"}).status, 2);
  EXPECT_EQ(Answered({"--help"}).out.find("Qt"), std::string::npos);
}
#else
// Qt's own options are Qt's to read: alone they start the game, beside --help they are no
// error.
TEST(CommandLine, QtsOwnOptionsArePassedOn) {
  const struct {
    std::vector<const char*> arguments;
    std::optional<int> status;
  } cases[] = {
      {{"-style", "Windows"}, std::nullopt},
      {{"--style=Fusion"}, std::nullopt},
      {{"-platform", "offscreen", "-reverse"}, std::nullopt},
      {{"-display", ":1", "--version"}, 0},
      {{"-name", "--help"}, std::nullopt},  // "--help" is the name given, as Qt reads it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const Answer answer = Answered(c.arguments);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.err, "");
  }
}
#endif

TEST(CommandLine, VersionStatesTheLicenceAndThatThereIsNoWarranty) {
  const std::string version = Answered({"--version"}).out;
  EXPECT_NE(version.find("GPL-3.0-or-later"), std::string::npos) << version;
  EXPECT_NE(version.find("NO WARRANTY"), std::string::npos) << version;
}

// A wrong argument fails the whole command line, whatever stands beside it, and prints nothing
// to standard output.
TEST(CommandLine, AWrongArgumentIsAnErrorWithAHintToTheHelp) {
  const struct {
    std::vector<const char*> arguments;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--help=all"}, "unknown option '--help=all'"},
      {{"--"}, "unknown option '--'"},
      {{"Save/my.ini"}, "unexpected argument 'Save/my.ini'"},
      {{""}, "unexpected argument ''"},
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"-style"}, "unknown option '-style'"},  // a Qt option without its value
      {{"-stylex=Fusion"}, "unknown option '-stylex=Fusion'"},
      {{"--version", "extra"}, "unexpected argument 'extra'"},
      // Control characters could steer the terminal: they are shown, not sent.
      {{"--\x1b[2J\n"}, "unknown option '--\\x1b[2J\\x0a'"},
  };
  for (const auto& c : cases) {
    const Answer answer = Answered(c.arguments);
    EXPECT_EQ(answer.status, 2) << c.error;
    EXPECT_EQ(answer.out, "") << c.error;
    EXPECT_EQ(answer.err, std::string("krestiki-noliki: ") + c.error +
                              "\nTry 'krestiki-noliki --help' for more information.\n");
  }
}

}  // namespace
}  // namespace kn::app
