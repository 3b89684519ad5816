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
#include <thread>

#include "stats/stats_file.h"
#include "support/test_window.h"
#include "x_client.h"

extern char** environ;

namespace kn {
namespace {

using namespace std::chrono_literals;

// The game in a fresh game folder (the test's own), and the model of its window for the
// places of the message panel and the cells.
struct RunningGame {
  RunningGame() {
    test::WriteFile("Save/AutoSave.ini", stats::JoinLines(stats::FreshLines()));
    char* argv[] = {const_cast<char*>(KN_GAME), nullptr};
    EXPECT_EQ(::posix_spawn(&pid, KN_GAME, nullptr, nullptr, argv, environ), 0);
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
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return exit_status = status;
      std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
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
}

TEST(EndingTheRealProgram, TheWindowManagersCloseSavesTheGame) {
  PlayThenEnd([](RunningGame& game, xcb_window_t window) { game.x.SendDeleteWindow(window); });
}

TEST(EndingTheRealProgram, SigtermSavesTheGame) {
  PlayThenEnd([](RunningGame& game, xcb_window_t) { ::kill(game.pid, SIGTERM); });
}

}  // namespace
}  // namespace kn
