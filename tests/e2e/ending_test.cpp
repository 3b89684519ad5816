// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program under a real X server (run under xvfb-run): a game played by clicks, then
// the program ended as the desktop ends it; the autosave must count the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "history/history_file.h"
#include "stats/stats_file.h"
#include "support/test_window.h"
#include "x_client.h"

extern char** environ;

namespace kn {
namespace {

using namespace std::chrono_literals;

// The game, started in the working directory as its game folder.
pid_t StartGame() {
  char* argv[] = {const_cast<char*>(KN_GAME), nullptr};
  pid_t pid = -1;
  EXPECT_EQ(::posix_spawn(&pid, KN_GAME, nullptr, nullptr, argv, environ), 0);
  return pid;
}

std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(50ms);
  }
  return std::nullopt;
}

// The game in a fresh game folder (the test's own), and the model of its window for the
// places of the message panel and the cells.
struct RunningGame {
  RunningGame() {
    test::WriteFile("Save/AutoSave.ini", stats::JoinLines(stats::FreshLines()));
    pid = StartGame();
  }
  ~RunningGame() {
    if (pid > 0 && !exit_status) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  // The point of a control of the model, in the window (the client area lies below the menu).
  void ClickOn(xcb_window_t window, const ui::Control& control) {
    const ui::Rect& b = control.Bounds();
    const int menu = x.Geometry(window).height - model.form.Form1.Bounds().height;
    x.Click(window, b.left + b.width / 2, menu + b.top + b.height / 2);
  }
  // Starts a game from the message panel and clicks the cells in turn, pass after pass,
  // until the game must have ended: a click on a taken cell, or while the computer moves,
  // does nothing, and the computer at level 1 answers within 250 ms.
  void PlayAGame(xcb_window_t window) {
    std::this_thread::sleep_for(500ms);
    ClickOn(window, model.form.game.Inform);
    for (int pass = 0; pass < 6; ++pass)
      for (int cell = 1; cell <= 9; ++cell) {
        std::this_thread::sleep_for(350ms);
        ClickOn(window, model.form.game.GetBoard().Cell(cell));
      }
  }
  std::optional<int> WaitForExit(std::chrono::seconds timeout) {
    exit_status = kn::WaitForExit(pid, timeout);
    return exit_status;
  }

  test::TestWindow model;  // also makes the game folder the working directory
  test::XClient x;
  pid_t pid = -1;
  std::optional<int> exit_status;
};

void PlayThenEnd(const std::function<void(RunningGame&, xcb_window_t)>& end) {
  RunningGame game;
  ASSERT_TRUE(game.x.Connected());
  const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
  ASSERT_TRUE(window) << "the game's window did not appear";
  game.PlayAGame(*window);
  end(game, *window);
  const std::optional<int> status = game.WaitForExit(30s);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  const std::string saved = test::ReadFile("Save/AutoSave.ini");
  EXPECT_NE(saved.find("\r\nTotal Games=1\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nMax Games_1=1\r\n"), std::string::npos) << saved;
  EXPECT_EQ(history::ReadHistory(history::kHistoryPath).rows.size(), 1u);  // kept as it ended
}

TEST(EndingTheRealProgram, TheWindowManagersCloseSavesTheGame) {
  PlayThenEnd([](RunningGame& game, xcb_window_t window) { game.x.SendDeleteWindow(window); });
}

TEST(EndingTheRealProgram, SigtermSavesTheGame) {
  PlayThenEnd([](RunningGame& game, xcb_window_t) { ::kill(game.pid, SIGTERM); });
}

TEST(EndingTheRealProgram, ASecondGameInTheSameFolderEndsWithoutTouchingIt) {
  RunningGame first;
  ASSERT_TRUE(first.x.Connected());
  ASSERT_TRUE(first.x.WaitForWindowOf(first.pid, 30s)) << "the game's window did not appear";
  const std::string saved = test::ReadFile("Save/AutoSave.ini");
  const pid_t second = StartGame();
  // Its only window is the message that the statistics are in use; closing it ends the game.
  const std::optional<xcb_window_t> message = first.x.WaitForWindowOf(second, 30s);
  ASSERT_TRUE(message) << "the second game showed no message";
  first.x.SendDeleteWindow(*message);
  const std::optional<int> status = WaitForExit(second, 30s);
  ASSERT_TRUE(status) << "the second game did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_EQ(test::ReadFile("Save/AutoSave.ini"), saved);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("Save"))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{".lock", "AutoSave.ini"}));
}

}  // namespace
}  // namespace kn
