// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/media.h"
#include "ui/media_tracks.h"
#include "ui/qt/clip_face.h"
#include "ui/qt/media_worker.h"
#include "ui/qt/qt_media_module.h"
#include "ui/qt/qt_worker_loop.h"

class QWidget;

namespace kn::ui::qt {

// Plays clips in a widget of the window: the window asks, the media backend plays.
class ClipHost {
 public:
  virtual ~ClipHost() = default;
  // Loops the clip over area until StopClip; asking again for the same clip changes nothing.
  virtual void ShowClip(QWidget* area, const std::string& path) = 0;
  virtual void StopClip(QWidget* area) = 0;
};

// The players MP and MP2 and the clips, on Qt Multimedia. The media module and every player
// live on a thread of their own: the window only hands its requests over and is told what
// became of them, so no sound, however slow or broken its file, ever holds the window up.
// The module is loaded on that thread by Preload, or else on the first file that exists,
// never before. A file that is missing is skipped in silence; one that cannot be played, or
// a module that cannot be loaded, costs one line on stderr for the whole run, and the game
// goes on without that sound.
class QtMediaBackend : public MediaBackend, public ClipHost {
 public:
  using WarnSink = std::function<void(const std::string& line)>;

  // module_path names the media module; warn gets each diagnostic line, stderr when empty.
  explicit QtMediaBackend(QString module_path, WarnSink warn = {});
  ~QtMediaBackend() override;

  // Starts loading the media system now, so that it is ready before the first sound.
  void Preload();

  void Open(const MediaPlayer& player) override;
  void Play(const MediaPlayer& player) override;
  void Stop(const MediaPlayer& player) override;
  void ShowClip(QWidget* area, const std::string& path) override;
  void StopClip(QWidget* area) override;

  // What the media thread last told, for the tests and for diagnosis: whether the module
  // is loaded, what a player or a clip area is doing, how often a clip came round.
  bool ModuleLoaded() const { return tracks_.ModuleLoaded(); }
  MediaStatus StatusOf(const MediaPlayer& player) const { return tracks_.StatusOf(&player); }
  MediaStatus ClipStatusOf(const QWidget* area) const { return tracks_.ClipStatusOf(area); }
  int ClipLoopsOf(const QWidget* area) const { return tracks_.ClipLoopsOf(area); }

 private:
  MediaWorker::Events Events();
  // Runs on the window's thread, in the order posted.
  void ToWindow(std::function<void()> news);
  void Tell(const std::string& line) const;
  void ShowFace(QWidget* area);
  void ClearFace(const void* area);

  QString module_path_;
  WarnSink warn_;
  std::map<const void*, QPointer<ClipFace>> faces_;
  MediaTracks tracks_;
  QObject context_;  // the window's side: news from the media thread arrive here
  std::unique_ptr<MediaWorker> worker_;  // used on the media thread only
  // Last: ends first, while all above still stands.
  WorkerThread thread_{std::make_unique<QtWorkerLoop>()};
};

}  // namespace kn::ui::qt
