// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window on a long history, under a real X server (bench/history.sh): a year of
// ROWS generated games is written to a fresh game folder, then timed (median of RUNS):
//   read      reading and parsing the file alone;
//   open      the menu command on the running game: the file read, the charts and the table
//             filled, the window made (the first time) and drawn whole (into an image, as
//             the screen's first frame of it draws every widget once); the game's event
//             loop waits exactly this long, as the command runs as one handler;
//   reopen    the same once the window exists;
//   redraw    a new size drawn whole;
// and the peak memory of the whole run. With HISTORY=FILE that file is the history instead
// (bench/history_memory.sh), and ROWS is not used.
// Usage: kn_history_open [ROWS=100000] [SCREENSHOT.png]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "app/form1.h"
#include "history/history_file.h"
#include "ui/qt/qt_form_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_window.h"

namespace {

using kn::history::GameRow;

struct SilentErrors : kn::ui::ErrorBox {
  void Show(const kn::ui::BoxOwner&, const std::string& message) override {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
  bool Ask(const kn::ui::BoxOwner&, const std::string&) override { return false; }
  bool Confirm(const kn::ui::BoxOwner&, const std::string&) override { return false; }
  void ShowInfo(const kn::ui::BoxOwner&, const kn::ui::InfoText&) override {}
};
struct NoDialogs : kn::ui::DialogHost {
  std::optional<std::string> Run(const kn::ui::FileDialog&) override { return std::nullopt; }
};
struct NoMedia : kn::ui::MediaBackend {
  void Open(const kn::ui::MediaPlayer&) override {}
  void Play(const kn::ui::MediaPlayer&) override {}
  void Stop(const kn::ui::MediaPlayer&) override {}
};

// A player who gets better over the year: the higher the level, the fewer wins.
void WriteYear(int rows, const kn::ui::Date& last_day) {
  std::mt19937 random(2026);
  const std::int64_t last = kn::ui::DaysFromDate(last_day);
  std::vector<GameRow> games;
  for (int i = 0; i < rows; ++i) {
    const std::int64_t day = last - 364 + std::int64_t{i} * 365 / rows;
    const int level = 1 + static_cast<int>(random() % 4);
    const double progress = double(i) / rows;
    const double win = (0.7 - 0.15 * level) + 0.2 * progress;
    const double u = std::uniform_real_distribution<double>(0, 1)(random);
    const kn::stats::Result result = u < win         ? kn::stats::Result::kWin
                                     : u < win + 0.3 ? kn::stats::Result::kDraw
                                                     : kn::stats::Result::kLoss;
    const int score = static_cast<int>(random() % (20 + 30 * level)) +
                      (result == kn::stats::Result::kWin ? 40 * level : 0);
    games.push_back({kn::ui::DateFromDays(day), static_cast<std::int32_t>(random() % 86400), level,
                     result, score, 5 + static_cast<std::int64_t>(random() % 120)});
  }
  std::filesystem::create_directories("Save");
  std::ofstream file(kn::history::kHistoryPath, std::ios::binary);
  file << kn::history::kHeader << "\r\n";
  for (const GameRow& game : games) file << kn::history::FormatRow(game);
}

double CpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall time, and the time the game's thread itself ran: on a busy machine the first grows
// with whatever else runs on the cores, the second does not.
struct Times {
  double wall = 0;
  double cpu = 0;
};

template <typename Step>
Times Time(Step step) {
  QElapsedTimer timer;
  const double cpu = CpuMs();
  timer.start();
  step();
  return {static_cast<double>(timer.nsecsElapsed()) / 1e6, CpuMs() - cpu};
}

template <typename Step>
Times Median(int runs, Step step) {
  std::vector<double> wall;
  std::vector<double> cpu;
  for (int run = 0; run < runs; ++run) {
    const Times t = Time(step);
    wall.push_back(t.wall);
    cpu.push_back(t.cpu);
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt_app(argc, argv);
  const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
  const char* shot = argc > 2 ? argv[2] : nullptr;
  const int runs = std::getenv("RUNS") ? std::atoi(std::getenv("RUNS")) : 7;
  const char* given = std::getenv("HISTORY");
  const std::filesystem::path given_file = given ? std::filesystem::absolute(given) : "";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kn-history-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);

  kn::ui::SystemClock clock;
  if (given) {
    std::filesystem::create_directories("Save");
    std::filesystem::create_symlink(given_file, kn::history::kHistoryPath);
  } else {
    WriteYear(rows, clock.Today());
  }
  std::error_code missing;  // a HISTORY that does not exist: no history at all
  const std::uintmax_t bytes = std::filesystem::file_size(kn::history::kHistoryPath, missing);
  const double mib = missing ? 0 : double(bytes) / (1 << 20);
  const Times read = Median(runs, [] { kn::history::ReadHistory(kn::history::kHistoryPath); });

  kn::ui::MersenneRandom random([] { return std::uint64_t{1}; });
  SilentErrors errors;
  NoDialogs dialogs;
  NoMedia media;
  kn::ui::Application app({clock, random, errors, dialogs, media});
  kn::app::TForm1 form(app);
  form.FormCreate();
  kn::ui::qt::QtWindow window(app, form.Form1);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  kn::ui::qt::OpenWhenShown history(app, form.historyWindow.FormHistory,
                                    kn::history::HistoryWindow::kMinWidth,
                                    kn::history::HistoryWindow::kMinHeight, &window);
  kn::history::HistoryWindow& model = form.historyWindow;
  auto open = [&] {
    app.Dispatch([&] { form.N17.OnClick(); });
    history.Window()->grab();  // every widget drawn
  };
  const Times first = Time(open);
  if (!QTest::qWaitForWindowExposed(history.Window())) return 1;
  const Times reopen = Median(runs, [&] {
    model.Close();
    open();
  });
  QSize size(900, 620);
  const Times redraw = Median(runs, [&] {
    size = size == QSize(900, 620) ? QSize(1200, 800) : QSize(900, 620);
    history.Window()->resize(size);
    history.Window()->grab();
  });
  if (given)
    std::printf("%s (%.1f MiB): %s\n", given, mib, model.LabelSummary.Caption().c_str());
  else
    std::printf("history of %d games (%.1f MiB)\n", rows, mib);
  std::printf("median of %d runs, ms wall (thread CPU)\n", runs);
  std::printf(
      "read %.1f (%.1f)  open (first) %.1f (%.1f)  reopen %.1f (%.1f)  redraw %.1f (%.1f)\n",
      read.wall, read.cpu, first.wall, first.cpu, reopen.wall, reopen.cpu, redraw.wall, redraw.cpu);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory of the whole run (the history written, read and shown) %.0f MB\n",
              static_cast<double>(usage.ru_maxrss) / 1024);
  if (shot != nullptr) {
    history.Window()->resize(1000, 700);
    QTest::qWait(200);
    history.Window()->grab().save(shot);
  }
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return 0;
}
