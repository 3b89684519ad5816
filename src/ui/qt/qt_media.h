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
#include <set>
#include <string>

#include "ui/media.h"
#include "ui/media_requests.h"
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
  bool ModuleLoaded() const { return loaded_; }
  media_module::Status StatusOf(const MediaPlayer& player) const;
  media_module::Status ClipStatusOf(const QWidget* area) const;
  int ClipLoopsOf(const QWidget* area) const;

 private:
  // The window's view of one player.
  struct Track {
    int id = 0;
    bool clip = false;
    bool asked = false;  // the media thread has heard of it
    bool open = false;   // a file that exists is open
    bool showing = false;
    QString path;  // of the clip showing
    media_module::Status status = media_module::Status::kIdle;
    std::uint64_t serial = 0;  // of the last request
    int loops = 0;
    QPointer<ClipFace> face;
  };

  Track& NewTrack(bool clip);
  Track& SoundTrack(const MediaPlayer& player);
  Track& ClipTrack(QWidget* area);
  template <typename Merge>
  void Ask(Track& track, media_module::Status now, Merge merge);
  MediaWorker::Events Events();
  // Runs on the window's thread, in the order posted.
  void ToWindow(std::function<void()> news);
  void Heard(int id, std::uint64_t serial, media_module::Status status);
  void Loaded(bool loaded, const std::string& why);
  void Tell(const std::string& line) const;
  void Report(const QString& path, const QString& error);

  QString module_path_;
  WarnSink warn_;
  bool loaded_ = false;
  bool unusable_ = false;  // the module could not be loaded
  std::set<QString> reported_;
  int next_id_ = 0;
  std::map<int, Track> tracks_;
  std::map<const MediaPlayer*, int> sounds_;
  std::map<const QWidget*, int> clips_;
  QObject context_;  // the window's side: news from the media thread arrive here
  MediaRequests requests_;
  std::unique_ptr<MediaWorker> worker_;  // used on the media thread only
  // Last: ends first, while all above still stands.
  WorkerThread thread_{std::make_unique<QtWorkerLoop>()};
};

}  // namespace kn::ui::qt
