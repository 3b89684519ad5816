// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Win32 skin costs while the game only waits: a window of the game's kind (a message
// panel, nine cells, a bevel, two status bars, a menu) on the event loop's Windows timer,
// shown, left 2 s to settle, then watched for SECONDS (10). Prints the process's CPU time
// over that span (user + kernel, GetProcessTimes) and the messages the thread handled.
// With --clock a game timer ticks every second and writes the status bar, as a running
// game's clock does.
//
//   tests/windows/wine_run.sh --display build/windows/bench/win32/kn_win32_idle.exe [SECONDS]
//   [--clock]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/random.h"
#include "ui/win32/error_box.h"
#include "ui/win32/file_dialogs.h"
#include "ui/win32/form_window.h"
#include "ui/win32/loop_driver.h"

namespace {

using namespace kn::ui;

class NoMedia : public MediaBackend {
 public:
  void Open(const MediaPlayer&) override {}
  void Play(const MediaPlayer&) override {}
  void Stop(const MediaPlayer&) override {}
};

std::int64_t CpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return (ticks(kernel) + ticks(user)) / 10000;  // 100 ns ticks
}

// Handles the thread's messages for ms milliseconds; gives how many there were.
int HandleMessagesFor(DWORD ms) {
  int handled = 0;
  const ULONGLONG end = GetTickCount64() + ms;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
      ++handled;
    }
  }
  return handled;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 10;
  const bool clock_runs = argc > 2 && std::strcmp(argv[2], "--clock") == 0;

  SystemClock clock;
  ScriptedRandom random;  // nothing is drawn while the game waits
  win32::ErrorBox errors;
  win32::DialogHost dialogs;
  NoMedia media;
  Application app({clock, random, errors, dialogs, media});
  win32::LoopDriver driver(app.Loop());

  Form form("Form1", 305, 376);
  form.SetCaption("Крестики-нолики");
  Bevel cover("Bevel1", {0, 40, 305, 280});
  Panel message("Inform", {5, 5, 295, 30});
  std::vector<std::unique_ptr<SpeedButton>> cells;
  form.Add(cover);
  form.Add(message);
  for (int i = 0; i < 9; ++i) {
    cells.push_back(std::make_unique<SpeedButton>(
        "Cell" + std::to_string(i + 1), Rect{20 + 90 * (i % 3), 50 + 85 * (i / 3), 80, 80}));
    form.Add(*cells.back());
  }
  StatusBar status("StatusBar1", {{"Ход игрока", 150}, {"0:00:00", 80}});
  StatusBar level("StatusBar2", {{"Уровень 1", 150}});
  form.Add(status);
  form.Add(level);
  form.Dock(status);
  form.Dock(level);
  MenuItem game("N1", "Система"), new_game("N2", "Новая игра");
  form.MainMenu().Add(game);
  game.Add(new_game);

  Timer seconds_shown(app.Loop(), "Clock", 1000, clock_runs);
  int ticks = 0;
  seconds_shown.OnTimer = [&] { status.SetPanelText(1, "0:00:" + std::to_string(++ticks)); };

  win32::FormWindow window(app, form);
  window.Show();
  HandleMessagesFor(2000);
  const std::int64_t before = CpuMs();
  const int handled = HandleMessagesFor(static_cast<DWORD>(seconds) * 1000);
  const std::int64_t used = CpuMs() - before;
  std::printf("idle %d s%s: CPU %lld ms (%.2f %% of one core), %d messages\n", seconds,
              clock_runs ? " with a 1 s game clock" : "", static_cast<long long>(used),
              100.0 * static_cast<double>(used) / (seconds * 1000.0), handled);
  return 0;
}
