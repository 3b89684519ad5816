// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real krestiki-noliki.exe killed in the middle of a game's ending, as taskkill /F kills it
// and by the signal no program can catch, sent to the Unix process Wine runs it in: started
// again, the game has completed the ending, and the history and the statistics agree.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "game/board.h"
#include "game_play.h"
#include "game_process.h"
#include "support/fakes.h"

namespace kn::test {
namespace {

namespace fs = std::filesystem;

// Wine's own process for a Windows process is a Unix process, named by the exe's path: the
// Unix processes of this build's game.
std::set<int> UnixGames() {
  std::string exe = kGameExe.string();
  std::replace(exe.begin(), exe.end(), '/', '\\');
  std::set<int> games;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("Z:/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos &&
        FileBytes(entry.path() / "cmdline").starts_with(exe))
      games.insert(std::stoi(name));
  }
  return games;
}

enum class Kill { kTaskkill, kSigkill };

void KillNow(GameProcess& game, Kill how, std::optional<int> unix_pid) {
  if (how == Kill::kTaskkill) {
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, game.Id());
    TerminateProcess(process, 1);
    CloseHandle(process);
    return;
  }
  if (!unix_pid || *unix_pid <= 0) return;  // never a whole group
  // Wine starts a Unix program as it starts a Windows one.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION killer{};
  std::wstring command = L"kill -9 " + std::to_wstring(*unix_pid);
  if (CreateProcessW(L"Z:\\bin\\kill", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &killer)) {
    WaitForSingleObject(killer.hProcess, 10000);
    CloseHandle(killer.hThread);
    CloseHandle(killer.hProcess);
  }
}

// A moment of the ending, as the files show it.
struct Moment {
  const char* name;
  std::function<bool(const fs::path& save)> reached;
};
const Moment kMoments[] = {
    {"the journal is there",
     [](const fs::path& save) { return fs::exists(save / "Pending.journal"); }},
    {"the row is in the history",
     [](const fs::path& save) { return CrLfLines(FileBytes(save / "History.csv")).size() >= 2; }},
    {"the statistics are written",
     [](const fs::path& save) { return fs::exists(save / "AutoSave.ini"); }},
};

struct KilledEndingTest : ::testing::Test {
  KilledEndingTest() { fs::create_directory(Save()); }
  fs::path Save() const { return folder.Path() / "Save"; }
  int CountedGames() const {
    const std::string bytes = FileBytes(Save() / "AutoSave.ini");
    const std::size_t at = bytes.find("\r\nTotal Games=");
    return at == std::string::npos ? 0 : std::stoi(bytes.substr(at + 14));
  }
  int HistoryRows() const {
    const std::size_t lines = CrLfLines(FileBytes(Save() / "History.csv")).size();
    return lines == 0 ? 0 : static_cast<int>(lines) - 1;
  }
  // Plays one game, a watch killing the game the moment the ending reaches the point given.
  // False when the game was not killed in its ending.
  bool PlayAndKill(const Moment& moment, Kill how) {
    const std::set<int> others = UnixGames();
    GameProcess game(kGameExe, folder.Path());
    const HWND window = game.WaitForWindow(kGameWindow);
    if (window == nullptr) return false;
    // The one that came with this game, when no other game of this build started meanwhile.
    std::set<int> new_games;
    for (const int pid : UnixGames())
      if (!others.contains(pid)) new_games.insert(pid);
    const std::optional<int> unix_pid =
        new_games.size() == 1 ? std::optional<int>(*new_games.begin()) : std::nullopt;
    if (how == Kill::kSigkill && !unix_pid) return false;
    Choose(window, kNewGame);
    std::atomic<bool> killed = false, stop = false;
    // Should the watch miss the moment (Wine is slow to look), it kills once the ending is over.
    const auto over = [&] {
      return !fs::exists(Save() / "Pending.journal") && fs::exists(Save() / "AutoSave.ini") &&
             HistoryRows() == 1;
    };
    std::thread watch([&] {
      while (!stop)
        if (moment.reached(Save()) || over()) {
          KillNow(game, how, unix_pid);
          killed = true;
          return;
        }
    });
    const kn::game::Board design;  // the cells' places
    WaitFor([&] {
      for (int cell = 1; cell <= 9 && !killed; ++cell) {
        const ui::Rect& b = design.Cell(cell).Bounds();
        ClickClient(window, {b.left + b.width / 2, b.top + b.height / 2});
        Sleep(50);
      }
      return killed.load();
    });
    stop = true;
    watch.join();
    return killed && game.WaitForExit(10000).has_value();
  }

  TempDir folder;
};

TEST_F(KilledEndingTest, AKillAtAnyMomentOfTheEndingLeavesBothFilesAgreeingOnceStartedAgain) {
  int points = 0, agreeing = 0, within = 0;
  for (const Kill how : {Kill::kTaskkill, Kill::kSigkill})
    for (const Moment& moment : kMoments) {
      SCOPED_TRACE(std::string(how == Kill::kTaskkill ? "taskkill /F" : "kill -9") + " when " +
                   moment.name);
      fs::remove_all(Save());
      fs::create_directory(Save());
      ASSERT_TRUE(PlayAndKill(moment, how)) << "not killed";
      within += fs::exists(Save() / "Pending.journal");  // killed before the ending was over
      {
        GameProcess again(kGameExe, folder.Path());
        ASSERT_NE(again.WaitForWindow(kGameWindow), nullptr);
        // Ended as taskkill /F ends it when it goes.
      }
      ++points;
      const int rows = HistoryRows(), counted = CountedGames();
      EXPECT_EQ(rows, counted);
      EXPECT_EQ(rows, 1) << "the game was in the journal";
      EXPECT_FALSE(fs::exists(Save() / "Pending.journal"));
      agreeing += rows == counted;
    }
  std::cout << points << " kills, " << within << " of them with the journal still there, "
            << agreeing << " agreeing afterwards\n";
}

}  // namespace
}  // namespace kn::test
