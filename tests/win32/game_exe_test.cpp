// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real krestiki-noliki.exe, started in a portable game folder of its own and played as a
// player plays it: clicks on the board, the menu from the keyboard, the window closed in every
// way Windows has. What it leaves in Save\ is what counts.
#include <gtest/gtest.h>
#include <windows.h>
// The list view's messages and the file dialog's controls need <windows.h> before them.
#include <commctrl.h>
#include <dlgs.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "game_play.h"
#include "game_process.h"
#include "support/fakes.h"
#include "window_input.h"

namespace kn::test {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kMessageBox[] = L"#32770";  // a message box, and a dialog box too

struct GameExeTest : ::testing::Test {
  GameExeTest() { fs::create_directory(folder.Path() / "Save"); }

  fs::path Saved(const char* name) const { return folder.Path() / "Save" / name; }
  bool PlayToTheEnd(HWND game) const { return test::PlayToTheEnd(game, Saved("History.csv")); }
  // The history window, opened from the game window's menu.
  static HWND OpenHistory(const GameProcess& game, HWND window) {
    Choose(window, kHistory);
    return game.WaitForWindow(kSecondWindow);
  }

  TempDir folder;
};

TEST_F(GameExeTest, GamesPlayedAtEachLevelAreKeptAndExitSavesTheStatistics) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  for (int level = 1; level <= 4; ++level) {
    Choose(window, Level(level));
    Choose(window, kNewGame);
    ASSERT_TRUE(PlayToTheEnd(window)) << "the game at level " << level << " did not end";
  }
  Choose(window, kExit);
  ASSERT_EQ(game.WaitForExit(), 0u);

  const std::string statistics = FileBytes(Saved("AutoSave.ini"));
  EXPECT_TRUE(AllCrLf(statistics));
  const std::vector<std::string> lines = CrLfLines(statistics);
  EXPECT_EQ(lines.size(), 46u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Total Games=4"), lines.end());

  const std::string history = FileBytes(Saved("History.csv"));
  EXPECT_TRUE(AllCrLf(history));
  const std::vector<std::string> rows = CrLfLines(history);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "date,time,level,result,score,duration");
  for (int level = 1; level <= 4; ++level) {
    const std::regex row(R"(\d{4}-\d\d-\d\d,\d\d:\d\d:\d\d,)" + std::to_string(level) +
                         R"(,(win|draw|loss),-?\d+,\d+:\d\d:\d\d)");
    EXPECT_TRUE(std::regex_match(rows[static_cast<std::size_t>(level)], row))
        << rows[static_cast<std::size_t>(level)];
  }
}

// The files the Linux build left after its seeded games (KN_LINUX_FILES, set by ctest) are this
// game's too: "Выход" writes the statistics back byte for byte, and the next game counts on
// from them and is added to the history after the Linux rows.
TEST_F(GameExeTest, FilesWrittenOnLinuxAreReadWrittenBackAndCountedOn) {
  const char* linux_files = std::getenv("KN_LINUX_FILES");
  if (linux_files == nullptr || !fs::exists(fs::path(linux_files) / "AutoSave.ini"))
    GTEST_SKIP() << "KN_LINUX_FILES names no Linux build's files";
  const auto linux_bytes = [&](const char* name) {
    return FileBytes(fs::path(linux_files) / name);
  };
  for (const char* name : {"AutoSave.ini", "History.csv"}) {
    fs::copy_file(fs::path(linux_files) / name, Saved(name));
    fs::last_write_time(Saved(name), fs::file_time_type{});  // so that a rewrite shows
  }
  {
    GameProcess game(kGameExe, folder.Path());
    const HWND window = game.WaitForWindow(kGameWindow);
    ASSERT_NE(window, nullptr);
    Choose(window, kExit);
    ASSERT_EQ(game.WaitForExit(), 0u);
  }
  EXPECT_NE(fs::last_write_time(Saved("AutoSave.ini")), fs::file_time_type{}) << "not rewritten";
  EXPECT_EQ(FileBytes(Saved("AutoSave.ini")), linux_bytes("AutoSave.ini"));
  EXPECT_EQ(FileBytes(Saved("History.csv")), linux_bytes("History.csv"));

  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  Choose(window, kNewGame);
  ASSERT_TRUE(PlayToTheEnd(window));
  Choose(window, kExit);
  ASSERT_EQ(game.WaitForExit(), 0u);
  const std::vector<std::string> lines = CrLfLines(FileBytes(Saved("AutoSave.ini")));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Total Games=5"), lines.end());
  const std::string history = FileBytes(Saved("History.csv"));
  EXPECT_TRUE(history.starts_with(linux_bytes("History.csv")));
  EXPECT_EQ(CrLfLines(history).size(), 6u);
}

TEST_F(GameExeTest, ASecondGameInTheSameFolderIsRefusedWithABoxNamingIt) {
  GameProcess first(kGameExe, folder.Path());
  ASSERT_NE(first.WaitForWindow(kGameWindow), nullptr);
  GameProcess second(kGameExe, folder.Path());
  const HWND box = second.WaitForWindow(kMessageBox);
  ASSERT_NE(box, nullptr);
  wchar_t text[1024] = L"";
  GetDlgItemTextW(box, 0xFFFF, text, 1024);  // a message box's text
  EXPECT_NE(std::wstring(text).find(folder.Path().filename().wstring()), std::wstring::npos)
      << "the box does not name the folder";
  BringToFront(box);
  Key({VK_RETURN});
  EXPECT_EQ(second.WaitForExit(), 1u);
  EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the first game ended with the second";
}

// The window with the keyboard's focus in the game's thread, whatever window has it.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// Tab walks the history window in the model's order: Windows' own list and button, then the
// charts, which the window itself holds for the model, then the table, and round again.
TEST_F(GameExeTest, TheHistoryWindowListsTheGamesInWindowsOwnControlsTabWalksThemAndEscapeHidesIt) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  Choose(window, kNewGame);
  ASSERT_TRUE(PlayToTheEnd(window));
  const HWND history = OpenHistory(game, window);
  ASSERT_NE(history, nullptr);

  const HWND table = FindWindowExW(history, nullptr, L"SysListView32", nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(GetWindowLongW(table, GWL_STYLE) & LVS_OWNERDATA) << "rows are to be asked for";
  EXPECT_EQ(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0), 1);
  const HWND levels = FindWindowExW(history, nullptr, L"ComboBox", nullptr);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(SendMessageW(levels, CB_GETCOUNT, 0, 0), 5);  // all levels, then each
  const HWND clear = FindWindowExW(history, nullptr, L"Button", nullptr);
  EXPECT_NE(clear, nullptr);

  BringToFront(history);
  EXPECT_TRUE(WaitFor([&] { return FocusOf(history) == levels; }));
  std::vector<HWND> walked;
  for (int i = 0; i < 8 && (walked.empty() || walked.back() != levels); ++i) {
    Key({VK_TAB});
    walked.push_back(FocusOf(history));
  }
  const std::vector<HWND> in_order{clear, history, history, history, table, levels};
  EXPECT_EQ(walked, in_order);
  Key({VK_SHIFT, VK_TAB});
  EXPECT_EQ(FocusOf(history), table);

  Key({VK_ESCAPE});
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(history); }));
  EXPECT_TRUE(IsWindowVisible(window));
}

// The history window's question is its own: it carries the window's caption, and whatever the
// answer, the history window is in front again when the box has gone.
TEST_F(GameExeTest, TheClearingQuestionBelongsToTheHistoryWindowWhichStaysInFront) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  const HWND history = OpenHistory(game, window);
  ASSERT_NE(history, nullptr);
  const HWND clear = FindWindowExW(history, nullptr, L"Button", nullptr);
  ASSERT_NE(clear, nullptr);
  for (int answer : {IDNO, IDYES}) {
    BringToFront(history);
    PostMessageW(clear, BM_CLICK, 0, 0);
    const HWND box = game.WaitForWindow(kMessageBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), history);
    wchar_t caption[256] = L"";
    GetWindowTextW(box, caption, 256);
    EXPECT_EQ(std::wstring(caption), L"История игр");
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == history; })) << answer;
  }
}

TEST_F(GameExeTest, AboutOpensTheInformationBoxAndEscapeClosesIt) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  Choose(window, kAbout);
  const HWND box = game.WaitForWindow(kMessageBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(GetWindow(box, GW_OWNER), window);
  BringToFront(box);
  Key({VK_ESCAPE});
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
}

// The game's shown dialog or box other than not_this, once it is there; null when none comes.
HWND WaitForBoxOver(const GameProcess& game, HWND not_this) {
  HWND found = nullptr;
  WaitFor([&] {
    for (HWND box = FindWindowExW(nullptr, nullptr, kMessageBox, nullptr); box != nullptr;
         box = FindWindowExW(nullptr, box, kMessageBox, nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(box, &process);
      if (process == game.Id() && box != not_this && IsWindowVisible(box)) found = box;
    }
    return found != nullptr;
  });
  return found;
}

// "Сохранить как..." with a name that makes the path longer than the file dialog takes: a box
// says so and the dialog stays (the dialog crashed, and the game with it); the longest name
// the dialog takes is saved under.
TEST_F(GameExeTest, SaveAsRefusesANameTooLongForTheDialogAndSavesUnderTheLongestItTakes) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  Choose(window, kSaveAs);
  const HWND dialog = game.WaitForWindow(kMessageBox);
  ASSERT_NE(dialog, nullptr);
  const std::wstring save_folder = (folder.Path() / "Save").wstring();
  // The name, without its ".ini", that makes the path length characters long; in Latin
  // letters, as under Wine a name is a Linux file's too, whose 255 bytes hold half as many
  // Cyrillic ones.
  const auto name_for = [&](std::size_t length) {
    return std::wstring(length - save_folder.size() - 5, L'x');
  };
  const auto type = [&](const std::wstring& name) {
    SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) != nullptr ? cmb13 : edt1, name.c_str());
    BringToFront(dialog);
    Key({VK_RETURN});
  };

  type(name_for(MAX_PATH));
  const HWND box = WaitForBoxOver(game, dialog);
  ASSERT_NE(box, nullptr) << "nothing said that the name is too long";
  BringToFront(box);
  Key({VK_RETURN});
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog did not stay";

  const std::wstring longest = name_for(MAX_PATH - 1);
  type(longest);
  const fs::path saved(LR"(\\?\)" + save_folder + L"\\" + longest + L".ini");
  ASSERT_TRUE(WaitFor([&] { return fs::exists(saved); }, 10000)) << "not saved";
  EXPECT_EQ(CrLfLines(FileBytes(saved)).size(), 46u);
  Choose(window, kExit);
  EXPECT_EQ(game.WaitForExit(), 0u);
}

// Each way Windows ends the game, done to its window.
struct Ending {
  const char* name;
  std::function<void(GameProcess& game, HWND window, const fs::path& statistics)> end;
};

const Ending kEndings[] = {
    {"Exit", [](GameProcess&, HWND window, const fs::path&) { Choose(window, kExit); }},
    {"CloseButton",
     [](GameProcess&, HWND window, const fs::path&) {
       const std::optional<POINT> button = CloseButtonOf(window);
       ASSERT_TRUE(button.has_value());
       BringToFront(window);
       ClickScreen(*button);
     }},
    {"AltF4",
     [](GameProcess&, HWND window, const fs::path&) {
       BringToFront(window);
       Key({VK_MENU, VK_F4});
     }},
    // What taskkill without /F sends.
    {"WmClose",
     [](GameProcess&, HWND window, const fs::path&) { PostMessageW(window, WM_CLOSE, 0, 0); }},
    // A logoff: the game may be ended as soon as it answers WM_ENDSESSION, so it has saved by
    // then.
    {"SessionEnd",
     [](GameProcess&, HWND window, const fs::path& statistics) {
       EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
       SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
       EXPECT_TRUE(fs::exists(statistics)) << "not saved when the session ended";
     }},
};

void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

struct EndingTest : GameExeTest, ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, SavesTheStatistics) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  // A game folder starts without statistics: only the ending's save makes them.
  ASSERT_FALSE(fs::exists(Saved("AutoSave.ini")));
  GetParam().end(game, window, Saved("AutoSave.ini"));
  EXPECT_EQ(game.WaitForExit(), 0u);
  const std::string statistics = FileBytes(Saved("AutoSave.ini"));
  EXPECT_TRUE(AllCrLf(statistics));
  EXPECT_EQ(CrLfLines(statistics).size(), 46u);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, EndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& ending) { return std::string(ending.param.name); });

// A close whose save fails asks first: "Нет" keeps the game, "Да" closes it unsaved.
TEST_F(GameExeTest, ACloseWhoseSaveFailsAsksWhetherToCloseUnsaved) {
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  fs::create_directory(Saved("AutoSave.ini"));  // no file can take its place

  PostMessageW(window, WM_CLOSE, 0, 0);
  HWND box = game.WaitForWindow(kMessageBox);
  ASSERT_NE(box, nullptr);
  BringToFront(box);
  Key({VK_ESCAPE});
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  EXPECT_TRUE(IsWindowVisible(window)) << "\"Нет\" closed the game";

  PostMessageW(window, WM_CLOSE, 0, 0);
  box = game.WaitForWindow(kMessageBox);
  ASSERT_NE(box, nullptr);
  const HWND yes = GetDlgItem(box, IDYES);
  RECT button;
  GetClientRect(yes, &button);
  BringToFront(box);
  ClickClient(yes, {button.right / 2, button.bottom / 2});
  EXPECT_EQ(game.WaitForExit(), 0u);
}

}  // namespace
}  // namespace kn::test
