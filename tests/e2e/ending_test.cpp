// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program under a real X server (run under xvfb-run): a game played by clicks, then
// the program ended as the desktop or a terminal ends it; the autosave must count the game.
// And a second game in the same folder, which must end without touching anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "history/history_file.h"
#include "stats/stat_rows.h"
#include "stats/stats_file.h"
#include "stats/store.h"
#include "support/deep_folder.h"
#include "support/test_window.h"
#include "terminal.h"
#include "ui/clock.h"
#include "ui/convert.h"
#include "x_client.h"

extern char** environ;

namespace kn {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The game, started in the working directory as its game folder; what it writes to stderr goes
// into error_log, when given.
pid_t StartGame(const char* error_log = nullptr) {
  char* argv[] = {const_cast<char*>(KN_GAME), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (error_log != nullptr)
    posix_spawn_file_actions_addopen(&actions, 2, error_log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  EXPECT_EQ(::posix_spawn(&pid, KN_GAME, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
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
  // prepare puts into the folder what the game is to find there beside its statistics.
  explicit RunningGame(
      const std::function<void()>& prepare = [] {},
      const std::string& statistics = stats::JoinLines(stats::FreshLines()),
      const std::function<pid_t()>& start = [] { return StartGame(); }) {
    test::WriteFile("Save/AutoSave.ini", statistics);
    prepare();
    pid = start();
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
    StartAGame(window);
    for (int pass = 0; pass < 6; ++pass)
      for (int cell = 1; cell <= 9; ++cell) {
        std::this_thread::sleep_for(350ms);
        ClickOn(window, model.form.game.GetBoard().Cell(cell));
      }
  }
  // A click on the message panel starts a game, as a player does; the game writes the date.
  void StartAGame(xcb_window_t window) {
    std::this_thread::sleep_for(500ms);
    ClickOn(window, model.form.game.Inform);
    std::this_thread::sleep_for(300ms);
  }
  std::optional<int> WaitForExit(std::chrono::seconds timeout) {
    exit_status = kn::WaitForExit(pid, timeout);
    return exit_status;
  }
  // Plays until the history holds a game more: clicks the cells in turn, each as soon as the
  // computer at level 1 may have answered, and watches the history file closely, so that the
  // caller learns of the end within a few milliseconds. False when it took too long.
  // once_started runs between the start and the first move.
  bool PlayAGameToItsEnd(
      xcb_window_t window, const std::function<void()>& once_started = [] {}) {
    const std::size_t before = history::ReadHistory(history::kHistoryPath).rows.size();
    StartAGame(window);
    once_started();
    for (int click = 0; click < 60; ++click) {
      ClickOn(window, model.form.game.GetBoard().Cell(click % 9 + 1));
      for (int wait = 0; wait < 150; ++wait) {
        if (history::ReadHistory(history::kHistoryPath).rows.size() > before) return true;
        std::this_thread::sleep_for(2ms);
      }
    }
    return false;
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

// The game with its wall clock faked by libfaketime as the file at rc says ("+0", "-3600":
// seconds ahead or behind), read afresh at every reading; its monotonic clock is left true.
pid_t StartGameWithFakedWallClock(const std::string& rc) {
  std::vector<std::string> settings = {"LD_PRELOAD=" KN_LIBFAKETIME,
                                       "FAKETIME_TIMESTAMP_FILE=" + fs::absolute(rc).string(),
                                       "FAKETIME_NO_CACHE=1", "FAKETIME_DONT_FAKE_MONOTONIC=1"};
  std::vector<char*> env;
  for (std::string& setting : settings) env.push_back(setting.data());
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with("LD_PRELOAD=")) env.push_back(*entry);
  env.push_back(nullptr);
  char* argv[] = {const_cast<char*>(KN_GAME), nullptr};
  pid_t pid = -1;
  EXPECT_EQ(::posix_spawn(&pid, KN_GAME, nullptr, nullptr, argv, env.data()), 0);
  return pid;
}

// The player sets the system's clock back an hour during a game: the game's length and the
// statistics' times are the time that passed, the history's date and time of day the clock's.
TEST(RealProgramClock, AWallClockSetBackMidGameRecordsTheTimeThatPassed) {
  const std::string rc = "faketime.rc";
  RunningGame game([&] { test::WriteFile(rc, "+0\n"); }, stats::JoinLines(stats::FreshLines()),
                   [&] { return StartGameWithFakedWallClock(rc); });
  ASSERT_TRUE(game.x.Connected());
  const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
  ASSERT_TRUE(window) << "the game's window did not appear";
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(game.PlayAGameToItsEnd(*window, [&] {
    std::this_thread::sleep_for(1500ms);  // the game's clock has begun its count
    test::WriteFile(rc, "-3600\n");
    std::this_thread::sleep_for(1500ms);
  }));
  const auto passed = std::chrono::steady_clock::now() - started;
  const std::int64_t ended_local_s = ui::SystemClock().LocalMs() / 1000 - 3600;
  ::kill(game.pid, SIGTERM);
  ASSERT_TRUE(game.WaitForExit(30s)) << "the game did not end";

  const history::History kept = history::ReadHistory(history::kHistoryPath);
  ASSERT_EQ(kept.rows.size(), 1u);
  const history::GameRow& row = kept.rows[0];
  EXPECT_GE(row.duration_s, 1);
  EXPECT_LE(row.duration_s, std::chrono::ceil<std::chrono::seconds>(passed).count());
  const std::int64_t row_local_s = ui::DaysFromDate(row.date) * 86400 + row.time_of_day_s;
  EXPECT_NEAR(static_cast<double>(row_local_s), static_cast<double>(ended_local_s), 60)
      << history::FormatRow(row);
  const std::vector<std::string> lines = stats::Store::ReadLines(stats::kAutoSavePath);
  const std::string length = ui::TimeToStr(row.duration_s * 1000);
  for (int time_row : {stats::kRowMinTime, stats::kRowMaxTime})
    EXPECT_EQ(stats::ValueOf(lines.at(time_row - 1)), length) << lines.at(time_row - 1);
}

// Today as the game writes it into "DateEnd" when a game starts.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", std::localtime(&now));
  return text;
}

// What is left in "Save" beside the statistics: a save cut short leaves its temporary file.
std::set<std::string> SaveFolder() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator("Save")) names.insert(entry.path().filename());
  return names;
}

// The statistics the game starts from, with LF line ends: a save writes CR LF, so whether
// the ending saved shows in every byte.
std::string FreshWithLf() {
  std::string bytes;
  for (const std::string& line : stats::FreshLines()) bytes += line + "\n";
  return bytes;
}

// The player's game started (which writes the date of the last game) and the game then ended
// by the desktop or a terminal: the statistics must hold it, whole.
void ExpectTheStartedGameSaved(RunningGame& game, const char* how) {
  const std::optional<int> status = game.WaitForExit(30s);
  ASSERT_TRUE(status) << how << ": the game did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << how << ": " << *status;
  const std::string saved = test::ReadFile("Save/AutoSave.ini");
  EXPECT_NE(saved.find("\r\nDateEnd=" + Today() + "\r\n"), std::string::npos)
      << how << ": " << saved;
  EXPECT_EQ(SaveFolder(), std::set<std::string>{"AutoSave.ini"}) << how;
}

// A kill, a crash or a power cut loses at most the game in play: killed at random moments after
// its N-th game ended (within the game's own save, or a little after), the autosave is whole,
// holds at least N - 1 games, and agrees with the history up to the game it was saving.
TEST(EndingTheRealProgram, AKillLosesAtMostTheGameInPlay) {
  std::mt19937 random(std::random_device{}());
  for (int games = 1; games <= 5; ++games) {
    const int delay_us = std::uniform_int_distribution(0, 3000)(random);
    const std::string how = std::to_string(games) + " games, killed " + std::to_string(delay_us) +
                            " µs after the last one ended";
    RunningGame game;
    ASSERT_TRUE(game.x.Connected());
    const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
    ASSERT_TRUE(window) << how << ": the game's window did not appear";
    for (int played = 0; played < games; ++played)
      ASSERT_TRUE(game.PlayAGameToItsEnd(*window)) << how << ": game " << played + 1;
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    ::kill(game.pid, SIGKILL);
    ASSERT_TRUE(game.WaitForExit(30s)) << how;
    std::vector<std::string> lines;
    ASSERT_NO_THROW(lines = stats::Store::ReadLines(stats::kAutoSavePath)) << how;
    const int total = std::stoi(std::string(stats::ValueOf(lines[stats::kTotalRows.games - 1])));
    const int rows = static_cast<int>(history::ReadHistory(history::kHistoryPath).rows.size());
    EXPECT_EQ(rows, games) << how;
    EXPECT_GE(total, games - 1) << how;
    EXPECT_TRUE(total == rows || total == rows - 1) << how << ": " << total << " of " << rows;
  }
}

// Every signal that would end the program and may be caught ends it as SIGTERM does: the game
// started since the last save (its date in the statistics) is saved; SIGPIPE ends nothing.
TEST(EndingTheRealProgram, EverySignalThatWouldEndItSavesFirst) {
  const std::pair<const char*, int> signals[] = {
      {"QUIT", SIGQUIT}, {"USR1", SIGUSR1}, {"USR2", SIGUSR2},        {"ALRM", SIGALRM},
      {"PWR", SIGPWR},   {"XCPU", SIGXCPU}, {"XFSZ", SIGXFSZ},        {"VTALRM", SIGVTALRM},
      {"PROF", SIGPROF}, {"IO", SIGIO},     {"RTMIN+3", SIGRTMIN + 3}};
  for (const auto& [name, signal] : signals) {
    RunningGame game([] {}, FreshWithLf());
    ASSERT_TRUE(game.x.Connected());
    const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
    ASSERT_TRUE(window) << name << ": the game's window did not appear";
    game.StartAGame(*window);
    ::kill(game.pid, signal);
    ExpectTheStartedGameSaved(game, name);
  }
  RunningGame game;
  ASSERT_TRUE(game.x.WaitForWindowOf(game.pid, 30s));
  ::kill(game.pid, SIGPIPE);
  EXPECT_FALSE(game.WaitForExit(1s)) << "SIGPIPE ended the game";
}

// A closed terminal sends its hang-up and its shell's a moment later; a desktop may send
// SIGTERM twice. A second signal while the first one's save runs must not cut it short.
TEST(EndingTheRealProgram, ASecondSignalDuringTheSaveLosesNothing) {
  const std::pair<const char*, int> signals[] = {
      {"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
  const std::chrono::microseconds gaps[] = {0us, 200us, 500us, 1000us, 2000us, 5000us};
  for (const auto& [name, signal] : signals)
    for (const std::chrono::microseconds gap : gaps) {
      const std::string how =
          std::string(name) + " twice, " + std::to_string(gap.count()) + " µs apart";
      RunningGame game([] {}, FreshWithLf());
      ASSERT_TRUE(game.x.Connected());
      const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
      ASSERT_TRUE(window) << how << ": the game's window did not appear";
      game.StartAGame(*window);
      ::kill(game.pid, signal);
      if (gap.count() > 0) std::this_thread::sleep_for(gap);
      ::kill(game.pid, signal);
      ExpectTheStartedGameSaved(game, how.c_str());
    }
}

// The player closes the terminal he started the game from, with the game in the foreground:
// the terminal's hang-up, then the shell's own to its jobs.
TEST(EndingTheRealProgram, ClosingItsTerminalLosesNothing) {
  // The game outlives its shell; as the subreaper, the test still learns how it ended.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  std::optional<test::Terminal> terminal;  // opened in the game folder, where the game starts
  const std::string command = std::string("'").append(KN_GAME).append("'");
  RunningGame game([] {}, FreshWithLf(), [&] { return terminal.emplace().Run(command); });
  ASSERT_GT(game.pid, 0) << "the shell did not start the game";
  ASSERT_TRUE(game.x.Connected());
  const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
  ASSERT_TRUE(window) << "the game's window did not appear";
  game.StartAGame(*window);
  terminal->Drain();
  terminal->Close();
  ExpectTheStartedGameSaved(game, "terminal closed");
}

// A game folder deeper than any path may be (5,200 bytes of it): the game keeps its games in the
// "Save" there, never in the player's own folder, and its ending saves them there.
TEST(EndingTheRealProgram, AGameFolderDeeperThanAnyPathKeepsItsGames) {
  std::optional<test::ScopedVariable> data_home;
  std::optional<test::DeepFolder> deep;
  fs::path players_folder;
  RunningGame game([&] {
    players_folder = fs::current_path() / "data";
    data_home.emplace("XDG_DATA_HOME", players_folder.string());
    deep.emplace(5200);
    deep->Enter();
    test::WriteFile(stats::kAutoSavePath, FreshWithLf());
  });
  ASSERT_TRUE(game.x.Connected());
  const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
  ASSERT_TRUE(window) << "the game's window did not appear";
  game.StartAGame(*window);
  ::kill(game.pid, SIGTERM);
  ExpectTheStartedGameSaved(game, "deep folder");
  EXPECT_FALSE(fs::exists(players_folder));
}

// A signal while the open dialog ("Загрузить...") is shown: the dialog is ended first, as if
// cancelled, and the game then saves and ends, with nothing said of a display connection that
// never broke.
TEST(EndingTheRealProgram, ASignalWhileTheOpenDialogIsShownEndsItFirst) {
  RunningGame game([] {}, FreshWithLf(), [] { return StartGame("stderr.txt"); });
  ASSERT_TRUE(game.x.Connected());
  const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(game.pid, 30s);
  ASSERT_TRUE(window) << "the game's window did not appear";
  game.StartAGame(*window);  // the pointer stays over the window, which so takes the keys
  game.x.PressWithControl('o');
  const std::optional<xcb_window_t> dialog = game.x.WaitForWindowOf(game.pid, 30s, *window);
  ASSERT_TRUE(dialog) << "the open dialog did not appear";
  EXPECT_EQ(game.x.Title(*dialog), "Открытие своей статистики:");
  std::this_thread::sleep_for(300ms);
  ::kill(game.pid, SIGTERM);
  ExpectTheStartedGameSaved(game, "SIGTERM with the open dialog");
  const std::string errors = test::ReadFile("stderr.txt");
  EXPECT_EQ(errors.find("X11"), std::string::npos) << errors;
}

// A signal while a box of the start is open ends the game as the game ends, never by the
// signal's default: the box is closed and the game goes on to its ending.
std::optional<int> SignalWhileTheBoxIsOpen(test::XClient& x, pid_t pid) {
  const std::optional<xcb_window_t> box = x.WaitForWindowOf(pid, 30s);
  EXPECT_TRUE(box) << "no box";
  if (!box) return std::nullopt;
  std::this_thread::sleep_for(300ms);
  ::kill(pid, SIGTERM);
  return WaitForExit(pid, 30s);
}

// Statistics the game cannot read: the box says so at start (the file is kept aside and fresh
// statistics begun), and a signal then ends the game with those saved, as "Выход" would.
TEST(EndingTheRealProgram, ASignalWhileTheStartsErrorBoxIsOpenSaves) {
  RunningGame game([] {}, test::StatsFileWith({{7, "Max Games_1=lots"}}));
  ASSERT_TRUE(game.x.Connected());
  game.exit_status = SignalWhileTheBoxIsOpen(game.x, game.pid);
  ASSERT_TRUE(game.exit_status) << "the game did not end";
  EXPECT_TRUE(WIFEXITED(*game.exit_status) && WEXITSTATUS(*game.exit_status) == 0)
      << *game.exit_status;
  EXPECT_EQ(stats::Store::ReadLines(stats::kAutoSavePath), stats::FreshLines());
  EXPECT_EQ(SaveFolder(), (std::set<std::string>{"AutoSave.ini", "AutoSave.ini.bak"}));
}

// Everything under the working folder: names, link targets and file bytes.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(".")) {
    const std::string name = entry.path().string();
    if (entry.is_symlink())
      entries[name] = fs::read_symlink(entry.path()).string().append(" (link)");
    else if (entry.is_regular_file())
      entries[name] = test::ReadFile(name);
    else
      entries[name] = std::to_string(static_cast<int>(entry.status().type())).append(" (kind)");
  }
  return entries;
}

// A second game started in the folder while the first runs: its only window is the message
// that the statistics are in use, and closing it ends that game with status 1.
void ExpectASecondGameRefused(RunningGame& first) {
  const pid_t second = StartGame();
  const std::optional<xcb_window_t> message = first.x.WaitForWindowOf(second, 30s);
  ASSERT_TRUE(message) << "the second game showed no message";
  first.x.SendDeleteWindow(*message);
  const std::optional<int> status = WaitForExit(second, 30s);
  ASSERT_TRUE(status) << "the second game did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
}

// Whatever stands at "Save/.lock" (where older versions kept their lock file), a second game
// in the folder is refused with a message at once, and ends without touching anything.
TEST(EndingTheRealProgram, ASecondGameInTheSameFolderEndsWithoutTouchingIt) {
  const std::pair<const char*, std::function<void()>> places[] = {
      {"nothing", [] {}},
      {"regular file", [] { test::WriteFile("Save/.lock", ""); }},
      {"folder", [] { fs::create_directory("Save/.lock"); }},
      {"link to another folder",
       [] {
         test::WriteFile("elsewhere/lock", "theirs");
         fs::create_symlink("../elsewhere/lock", "Save/.lock");
       }},
      {"dangling link", [] { fs::create_symlink("nowhere", "Save/.lock"); }},
      {"pipe", [] { ASSERT_EQ(::mkfifo("Save/.lock", 0644), 0); }},
      {"unopenable file",
       [] {
         test::WriteFile("Save/.lock", "");
         fs::permissions("Save/.lock", fs::perms::none);
       }},
  };
  for (const auto& [kind, make] : places) {
    SCOPED_TRACE(kind);
    RunningGame first(make);
    ASSERT_TRUE(first.x.Connected());
    ASSERT_TRUE(first.x.WaitForWindowOf(first.pid, 30s)) << "the game's window did not appear";
    if (std::string(kind) == "regular file") fs::remove("Save/.lock");  // deleted while it runs
    const auto before = Snapshot();
    ExpectASecondGameRefused(first);
    EXPECT_EQ(Snapshot(), before);
  }
}

// A second game in a folder another one holds is refused with a box; a signal then ends it as
// closing the box would, with status 1, touching nothing.
TEST(EndingTheRealProgram, ASignalWhileTheRefusalIsShownEndsTheRefusedGame) {
  RunningGame first;
  ASSERT_TRUE(first.x.Connected());
  const std::optional<xcb_window_t> window = first.x.WaitForWindowOf(first.pid, 30s);
  ASSERT_TRUE(window) << "the game's window did not appear";
  const auto before = Snapshot();
  const pid_t second = StartGame();
  const std::optional<int> status = SignalWhileTheBoxIsOpen(first.x, second);
  ASSERT_TRUE(status) << "the second game did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_EQ(Snapshot(), before);
}

// The player replaces the game's "Save" folder while it runs (moves it away and copies it back):
// a second game is still refused, and the first one, ended, writes nothing into the new folder
// and says so (its ending's save failed: status 1).
TEST(EndingTheRealProgram, AReplacedSaveFolderIsNeitherSharedNorWritten) {
  RunningGame first;
  ASSERT_TRUE(first.x.Connected());
  ASSERT_TRUE(first.x.WaitForWindowOf(first.pid, 30s)) << "the game's window did not appear";
  fs::rename("Save", "Save-old");
  fs::copy("Save-old", "Save");
  const auto before = Snapshot();
  ExpectASecondGameRefused(first);
  ::kill(first.pid, SIGTERM);
  const std::optional<int> ended = first.WaitForExit(30s);
  ASSERT_TRUE(ended) << "the first game did not end";
  EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == 1) << *ended;
  EXPECT_EQ(Snapshot(), before);
}

// The game started under strace with the given options; answers strace's PID.
pid_t StartTraced(std::vector<std::string> options) {
  std::vector<std::string> args{"strace", "-f", "-qq", "-e", "signal=none"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"--", KN_GAME});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  EXPECT_EQ(::posix_spawnp(&pid, "strace", nullptr, nullptr, argv.data(), environ), 0);
  return pid;
}

// The game strace runs, its one child, killed when this goes unless strace has ended (and with
// it the game): strace killed alone would let it go on.
struct TracedGame {
  explicit TracedGame(RunningGame& strace) : strace(strace) {
    const std::string children =
        "/proc/" + std::to_string(strace.pid) + "/task/" + std::to_string(strace.pid) + "/children";
    for (int wait = 0; wait < 1000 && pid <= 0; ++wait) {
      if (const std::string pids = test::ReadFile(children); !pids.empty()) pid = std::stoi(pids);
      std::this_thread::sleep_for(10ms);
    }
  }
  ~TracedGame() { End(); }
  void End() {
    if (pid > 0 && !strace.exit_status) {
      ::kill(pid, SIGKILL);
      strace.WaitForExit(30s);
    }
  }
  RunningGame& strace;
  pid_t pid = -1;
};

int CountedGames() {
  const std::vector<std::string> lines = stats::Store::ReadLines(stats::kAutoSavePath);
  return std::stoi(std::string(stats::ValueOf(lines[stats::kTotalRows.games - 1])));
}

// Plays a game at level 1 until its ending has written both files, or the game is gone: true
// when it is gone (strace ended), also a moment after the files were written.
bool PlayUntilWrittenOrGone(RunningGame& game, xcb_window_t window) {
  const auto gone = [&] {
    int status = 0;
    if (::waitpid(game.pid, &status, WNOHANG) != game.pid) return false;
    game.exit_status = status;
    return true;
  };
  game.StartAGame(window);
  for (int click = 0; click < 60; ++click) {
    game.ClickOn(window, game.model.form.game.GetBoard().Cell(click % 9 + 1));
    for (int wait = 0; wait < 100; ++wait) {
      if (gone()) return true;
      if (!fs::exists("Save/Pending.journal") &&
          !history::ReadHistory(history::kHistoryPath).rows.empty() && CountedGames() == 1) {
        std::this_thread::sleep_for(300ms);
        return gone();
      }
      std::this_thread::sleep_for(3ms);
    }
  }
  return gone();
}

// A point of the ending where strace kills the game: the n-th call of a system call, among
// those on one of the game's files when a path is given.
struct KillPoint {
  std::string call;
  std::string path;
  int nth = 0;
  std::string Name() const {
    return call + " " + (path.empty() ? "any file" : path) + " #" + std::to_string(nth);
  }
};

// The system calls that change files, as strace names them.
constexpr const char* kChangingCalls =
    "trace=openat,write,fsync,rename,renameat,renameat2,unlink,unlinkat,close,fchmod,fchown,"
    "ftruncate";

// Every call of the ending that changes a file in Save, from strace's log of one game: those
// on the three files by their path, the syncs and renames by their count in the whole game
// (nothing else syncs or renames a file; strace matches a rename by its first path, the
// temporary file's). The other calls on the temporary files can be named by neither: the sync
// after each write and the rename after it stand for them. untargeted counts them.
std::vector<KillPoint> EndingCalls(const std::string& log, int& untargeted) {
  const std::string files[] = {"Save/Pending.journal", "Save/History.csv", "Save/AutoSave.ini"};
  std::vector<KillPoint> points;
  std::map<std::string, int> seen;  // calls so far, by call and path
  bool ending = false;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of("0123456789 ");
    const std::size_t open = line.find('(', start);
    if (start == std::string::npos || open == std::string::npos ||
        line.find("resumed>") != std::string::npos)
      continue;
    const std::string call = line.substr(start, open - start);
    std::string path;
    for (const std::string& file : files)
      if (line.find('"' + file + '"') != std::string::npos ||
          line.find('/' + file + '>') != std::string::npos)
        path = file;
    const bool counted_anywhere = call == "fsync" || call.starts_with("rename");
    if (counted_anywhere) path.clear();
    const int nth = ++seen[call + " " + path];
    ending = ending || line.find("Save/.Pending.journal.kn") != std::string::npos;
    if (!ending || line.find("Save") == std::string::npos) continue;
    if (!path.empty() || counted_anywhere)
      points.push_back({call, path, nth});
    else
      ++untargeted;
  }
  return points;
}

// A kill at every system call of the ending that changes a file, done by strace's fault
// injection (no hook in the game): started again, the game has completed what the ending wrote
// down, and the history's rows and the statistics' games agree.
TEST(EndingTheRealProgram, AKillAtEachSystemCallOfTheEndingLeavesBothFilesAgreeing) {
  std::vector<KillPoint> points;
  int untargeted = 0;
  {
    RunningGame game([] {}, stats::JoinLines(stats::FreshLines()),
                     [] {
                       return StartTraced({"-y", "-o", "calls.log", "-e", kChangingCalls});
                     });
    ASSERT_TRUE(game.x.Connected());
    TracedGame traced(game);
    ASSERT_GT(traced.pid, 0) << "strace did not start the game";
    const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(traced.pid, 60s);
    ASSERT_TRUE(window) << "the game's window did not appear";
    ASSERT_FALSE(PlayUntilWrittenOrGone(game, *window));
    traced.End();
    points = EndingCalls(test::ReadFile("calls.log"), untargeted);
  }
  ASSERT_GE(points.size(), 10u);
  int agreeing = 0, in_both = 0;
  for (const KillPoint& point : points) {
    SCOPED_TRACE(point.Name());
    // Started in the game's own folder, which the model has just made the working directory.
    RunningGame game(
        [] {}, stats::JoinLines(stats::FreshLines()),
        [&] {
          std::vector<std::string> options{
              "-o", "/dev/null",
              "-e", "trace=" + point.call,
              "-e", "inject=" + point.call + ":signal=KILL:when=" + std::to_string(point.nth)};
          if (!point.path.empty())  // named as the game names it, and as its open file is named
            options.insert(options.end(),
                           {"-P", point.path, "-P", fs::absolute(point.path).string()});
          return StartTraced(options);
        });
    TracedGame traced(game);
    ASSERT_GT(traced.pid, 0) << "strace did not start the game";
    const std::optional<xcb_window_t> window = game.x.WaitForWindowOf(traced.pid, 60s);
    ASSERT_TRUE(window) << "the game's window did not appear";
    const bool killed = PlayUntilWrittenOrGone(game, *window);
    EXPECT_TRUE(killed) << "not killed";
    traced.End();

    // Its window shows once the start has carried out what the journal holds.
    const pid_t again = StartGame();
    ASSERT_GT(again, 0) << "the game did not start again";
    const bool started = game.x.WaitForWindowOf(again, 30s).has_value();
    const int rows = static_cast<int>(history::ReadHistory(history::kHistoryPath).rows.size());
    const int counted = CountedGames();
    ::kill(again, SIGKILL);
    ::waitpid(again, nullptr, 0);
    ASSERT_TRUE(started) << "the game did not start again";
    EXPECT_EQ(rows, counted);
    EXPECT_FALSE(fs::exists("Save/Pending.journal"));
    std::cout << point.Name() << (killed ? ", killed" : ", not killed") << ": " << rows
              << " row(s), " << counted << " game(s) after the next start\n";
    agreeing += rows == counted;
    in_both += rows == 1 && counted == 1;
  }
  std::cout << points.size() << " kill points (" << untargeted
            << " calls on temporary files not named), " << agreeing << " agreeing afterwards, "
            << in_both << " with the game in both files\n";
}

}  // namespace
}  // namespace kn
