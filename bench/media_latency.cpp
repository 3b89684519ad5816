// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a sound from its request to its player playing, on the game's media backend, in the
// current folder (which must hold the media pack's "Data base"):
//   ready_ms  from Preload (as the game does at the first press) until the media system
//             is loaded,
//   first_ms  the first sound then: its player and file are new,
//   next_ms   the median of five sounds after it, each a new request on the same player.
// Run it with a fresh GST_REGISTRY file for the cold figures (nothing cached), again with the
// same file for the warm ones.
//
//   kn_media_latency MODULE

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/qt/qt_media.h"

namespace {

using kn::ui::qt::media_module::Status;

// Milliseconds from the request until the player plays, or -1 when it never does.
double TimeToPlay(kn::ui::qt::QtMediaBackend& backend, kn::ui::MediaPlayer& player) {
  QElapsedTimer timer;
  timer.start();
  player.Open();
  player.Play();
  while (backend.StatusOf(player) != Status::kPlaying) {
    if (timer.elapsed() > 30000 || backend.StatusOf(player) == Status::kFailed) return -1;
    QCoreApplication::processEvents();
    QThread::usleep(200);
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kn_media_latency MODULE\n");
    return 2;
  }
  QApplication app(argc, argv);
  kn::ui::qt::QtMediaBackend backend(argv[1]);
  kn::ui::MediaPlayer player("MP", backend);
  player.SetFileName("Data base/Sound/Cpu.wav");
  QElapsedTimer loading;
  loading.start();
  backend.Preload();
  while (!backend.ModuleLoaded() && loading.elapsed() < 30000) {
    QCoreApplication::processEvents();
    QThread::usleep(200);
  }
  const double ready = static_cast<double>(loading.nsecsElapsed()) / 1e6;
  const double first = TimeToPlay(backend, player);
  std::vector<double> next;
  for (int i = 0; i < 5; ++i) {
    QThread::msleep(300);  // the sound has ended
    next.push_back(TimeToPlay(backend, player));
  }
  std::sort(next.begin(), next.end());
  std::printf("ready_ms %.1f first_ms %.1f next_ms %.1f\n", ready, first, next[next.size() / 2]);
  return first < 0 ? 1 : 0;
}
