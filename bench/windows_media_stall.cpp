// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread stalls while the Windows media backend opens and plays: a
// probe thread posts the window a message every millisecond, stamped with the time it was
// posted, and the window notes how late each one is handled. First a quiet phase (no media),
// then games' worth of media as the game asks for them: effects, the background cycle, the
// end music and the end clips shown and hidden over the board. Beside the probes it notes the
// longest the window took over one message of its own (the media requests among them): the
// stalls the window causes itself, apart from a busy machine keeping it from running.
// Usage: kn_windows_media_stall.exe [DATA_FOLDER]  (the folder holding "Data base"; by default
// the build's media pack). Run it under Wine with bench/windows_media_stall.sh.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "ui/data_lookup.h"
#include "ui/utf8_path.h"
#include "ui/win32/mci_media.h"

namespace {

using kn::ui::Animate;
using kn::ui::MediaPlayer;
using kn::ui::win32::MciMedia;

constexpr UINT kProbe = WM_APP;
// Posted by the probe thread too: a timer's message would wait for a quiet moment that the
// probes, one a millisecond, may never leave a busy window.
constexpr UINT kStep = WM_APP + 1;
constexpr int kStepMs = 100;
constexpr int kQuietSteps = 50;  // 5 s without media
constexpr int kGameSteps = 40;   // a game of 4 s
constexpr int kGames = 8;

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

// What the game asks of its media at each step of a game, the way the game asks it.
struct GameMedia {
  MciMedia media;
  MediaPlayer mp{"MP", media}, mp2{"MP2", media};
  Animate clip{"Animate", {8, 94, 270, 240}};
  HWND window = nullptr;

  void Play(MediaPlayer& player, const char* file) {
    player.SetFileName(file);
    player.Open();
    player.Play();
  }
  void Clip(bool active) {
    clip.SetActive(active);
    SyncClip(media, clip, window, clip.Bounds());
  }
  void Step(int game, int step) {
    if (step == 0)
      Play(mp2, game % 3 == 1 ? "Data base/Sound/Фон/Гром.wav" : "Data base/Sound/Фон/Дождь.wav");
    if (step > 0 && step < 20 && step % 2 == 1)
      Play(mp, step % 4 == 1 ? "Data base/Sound/Click.wav" : "Data base/Sound/Gong.wav");
    if (step > 0 && step < 20 && step % 4 == 2) Play(mp, "Data base/Sound/Cpu.wav");
    if (step == 20) {
      Play(mp, "Data base/Sound/Final.mid");
      clip.SetFileName(game % 2 == 0 ? "Data base/Video/GameOver.avi"
                                     : "Data base/Video/YouWin.avi");
      Clip(true);
    }
    if (step == 35) {
      Clip(false);
      mp.SetFileName("Data base/Sound/Cpu.wav");
      mp.Open();
      mp.Stop();
    }
  }
};

struct Phase {
  const char* name;
  std::vector<double> late;    // ms from each probe's post to its handling
  double longest_message = 0;  // ms the window's own handling of one message took
};

// A probe handled later than a frame at 60 Hz, or than STALL_DETAIL=MS, and the step it came in.
struct Stall {
  double ms;
  int step;
};

struct Run {
  GameMedia* media = nullptr;
  int step = 0;
  Phase quiet{"quiet", {}}, playing{"media", {}};
  Phase* phase = &quiet;
  std::vector<Stall> stalls;
  const char* detail = std::getenv("STALL_DETAIL");
  double stall_ms = detail != nullptr && std::atof(detail) > 0 ? std::atof(detail) : 16.7;
  std::atomic<bool> done{false};
};

Run* run = nullptr;

void HandleStep() {
  const int step = run->step++;
  if (step < kQuietSteps) return;
  run->phase = &run->playing;
  const int played = step - kQuietSteps;
  if (played == kGames * kGameSteps) {
    run->done = true;
    PostQuitMessage(0);
  } else {
    run->media->Step(played / kGameSteps, played % kGameSteps);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kProbe) {
    const double late = Now() - std::bit_cast<double>(lparam);
    run->phase->late.push_back(late);
    if (late > run->stall_ms) run->stalls.push_back({late, run->step - 1});
    return 0;
  }
  // Everything else the window does, the media's requests and messages sent to it by the
  // media thread's windows included, is timed as the window's own cost.
  const double start = Now();
  LRESULT result = 0;
  if (message == kStep)
    HandleStep();
  else
    result = DefWindowProcW(window, message, wparam, lparam);
  Phase& phase = *run->phase;
  phase.longest_message = std::max(phase.longest_message, Now() - start);
  return result;
}

void Report(const Phase& phase) {
  std::vector<double> late = phase.late;
  std::sort(late.begin(), late.end());
  if (late.empty()) return;
  auto at = [&](double share) { return late[static_cast<std::size_t>(share * (late.size() - 1))]; };
  std::printf("%-6s %7zu %8.2f %8.2f %9.2f %12.2f\n", phase.name, late.size(), at(0.5), at(0.99),
              late.back(), phase.longest_message);
}

}  // namespace

int main(int argc, char** argv) {
  kn::ui::SetInstalledDataFolder(kn::ui::PathFromUtf8(argc > 1 ? argv[1] : KN_DATA_DIR));
  timeBeginPeriod(1);
  Run state;  // before the window, whose every message it notes
  run = &state;
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.lpszClassName = L"KrestikiNolikiStall";
  RegisterClassW(&window_class);
  const HWND window = CreateWindowExW(0, window_class.lpszClassName, L"Крестики-нолики",
                                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 283, 376, nullptr,
                                      nullptr, nullptr, nullptr);
  {
    GameMedia media;  // goes before the window
    media.window = window;
    state.media = &media;
    std::thread probe([&] {
      for (double next_step = Now() + kStepMs; !state.done; Sleep(1)) {
        PostMessageW(window, kProbe, 0, std::bit_cast<LPARAM>(Now()));
        if (Now() < next_step) continue;
        PostMessageW(window, kStep, 0, 0);
        next_step += kStepMs;
      }
    });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    probe.join();
  }
  DestroyWindow(window);
  timeEndPeriod(1);
  std::printf("phase   probes   p50_ms   p99_ms  worst_ms  own_max_ms\n");
  Report(state.quiet);
  Report(state.playing);
  // Where the late ones came, with STALL_DETAIL set: the step counts from the start (a step
  // is 100 ms), the media's steps from kQuietSteps on.
  if (state.detail != nullptr)
    for (const Stall& stall : state.stalls)
      std::printf("stall %6.2f ms at step %d\n", stall.ms, stall.step);
  return 0;
}
