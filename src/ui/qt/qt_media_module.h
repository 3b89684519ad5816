// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the media module offers the game. The module links Qt Multimedia; the game only
// sees these classes and loads the module on a thread of its own (see ui/worker_thread.h), so
// that a run without media never brings Qt Multimedia or GStreamer into the process and no
// media call ever holds up the window. Everything here is made, used and destroyed on that
// thread.

#include <QString>
#include <functional>
#include <memory>

#include "ui/media_status.h"

class QImage;

namespace kn::ui::qt::media_module {

// Bumped whenever these classes change, so that a stale module is refused, not misused.
inline constexpr int kVersion = 2;
inline constexpr char kFactoryName[] = "kn_qt_media_create";

using Status = MediaStatus;

// Told when a file cannot be opened or played: its path and the media system's words.
using Report = std::function<void(const QString& path, const QString& error)>;

// What a player tells of itself as it happens.
struct Observer {
  // Its status may have changed: ask GetStatus.
  std::function<void()> changed;
  // A clip's new frame, on whatever thread the video sink hands it over.
  std::function<void(const QImage& frame)> frame;
  // A clip came back to its start.
  std::function<void()> looped;
};

// One player: a sound player or a clip that loops without end. Opening stops and replaces
// what it had; the player keeps what it has opened once, so that a file played again, game
// after game, costs neither time nor memory.
class Player {
 public:
  virtual ~Player() = default;
  virtual void Open(const QString& path) = 0;
  // Stops and forgets the file: nothing is open.
  virtual void Close() = 0;
  // From the start, without waiting for the end.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual Status GetStatus() const = 0;
};

class Module {
 public:
  virtual ~Module() = default;
  // Starts the media system, so that the first file opens at once.
  virtual void Prepare() = 0;
  virtual std::unique_ptr<Player> NewSound(Observer observer) = 0;
  virtual std::unique_ptr<Player> NewClip(Observer observer) = 0;
};

// The module's one exported function: nullptr when it was built for another kVersion.
using Factory = Module* (*)(int version, Report report);

}  // namespace kn::ui::qt::media_module
