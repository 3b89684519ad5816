// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_media.h"

#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdio>

namespace kn::ui::qt {
namespace {

using media_module::Status;

QString PathOf(const std::string& path) {
  return QString::fromStdString(path);
}

bool IsFile(const QString& path) {
  return QFileInfo(path).isFile();
}

}  // namespace

QtMediaBackend::QtMediaBackend(QString module_path, WarnSink warn)
    : module_path_(std::move(module_path)),
      warn_(std::move(warn)),
      worker_(std::make_unique<MediaWorker>(module_path_, Events())) {
  thread_.Finish([this] { worker_.reset(); });
}

QtMediaBackend::~QtMediaBackend() = default;

MediaWorker::Events QtMediaBackend::Events() {
  MediaWorker::Events events;
  events.status = [this](int id, std::uint64_t serial, Status status) {
    ToWindow([this, id, serial, status] { Heard(id, serial, status); });
  };
  events.frame = [this](int id, const QImage& frame) {
    ToWindow([this, id, frame] {
      auto it = tracks_.find(id);
      if (it != tracks_.end() && it->second.showing && it->second.face)
        it->second.face->SetFrame(frame);
    });
  };
  events.looped = [this](int id) {
    ToWindow([this, id] {
      auto it = tracks_.find(id);
      if (it != tracks_.end()) ++it->second.loops;
    });
  };
  events.report = [this](const QString& path, const QString& error) {
    ToWindow([this, path, error] { Report(path, error); });
  };
  events.loaded = [this](bool loaded, const std::string& why) {
    ToWindow([this, loaded, why] { Loaded(loaded, why); });
  };
  return events;
}

void QtMediaBackend::ToWindow(std::function<void()> news) {
  QMetaObject::invokeMethod(&context_, std::move(news), Qt::QueuedConnection);
}

void QtMediaBackend::Tell(const std::string& line) const {
  if (warn_) {
    warn_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  }
}

void QtMediaBackend::Report(const QString& path, const QString& error) {
  if (!reported_.insert(path).second) return;
  Tell("krestiki-noliki: cannot play " + path.toStdString() + ": " + error.toStdString());
}

void QtMediaBackend::Loaded(bool loaded, const std::string& why) {
  loaded_ = loaded;
  if (loaded) return;
  unusable_ = true;
  Tell("krestiki-noliki: no sound or video: " + why);
  for (auto& [id, track] : tracks_) {
    track.status = Status::kIdle;
    if (track.face) track.face->Clear();
  }
}

void QtMediaBackend::Heard(int id, std::uint64_t serial, Status status) {
  auto it = tracks_.find(id);
  // News of a request that a newer one has overtaken is no news.
  if (it == tracks_.end() || it->second.serial != serial) return;
  Track& track = it->second;
  track.status = status;
  if (track.clip && status == Status::kFailed && track.face) track.face->Clear();
}

void QtMediaBackend::Preload() {
  if (!thread_.Started()) thread_.Post([this] { worker_->Load(); });
}

template <typename Merge>
void QtMediaBackend::Ask(Track& track, Status now, Merge merge) {
  track.status = now;
  track.asked = true;
  const std::uint64_t serial = ++track.serial;
  const bool tell = requests_.Add(track.id, [&](MediaRequest& request) {
    request.serial = serial;
    request.clip = track.clip;
    merge(request);
  });
  if (tell)
    thread_.Post([this, id = track.id] {
      if (std::optional<MediaRequest> request = requests_.Take(id)) worker_->Apply(id, *request);
    });
}

QtMediaBackend::Track& QtMediaBackend::NewTrack(bool clip) {
  const int id = ++next_id_;
  Track& track = tracks_[id];
  track.id = id;
  track.clip = clip;
  return track;
}

QtMediaBackend::Track& QtMediaBackend::SoundTrack(const MediaPlayer& player) {
  auto it = sounds_.find(&player);
  if (it != sounds_.end()) return tracks_.at(it->second);
  Track& track = NewTrack(false);
  sounds_.emplace(&player, track.id);
  return track;
}

QtMediaBackend::Track& QtMediaBackend::ClipTrack(QWidget* area) {
  auto it = clips_.find(area);
  if (it != clips_.end()) return tracks_.at(it->second);
  Track& track = NewTrack(true);
  track.face = new ClipFace(area);
  clips_.emplace(area, track.id);
  QObject::connect(area, &QObject::destroyed, &context_, [this, area] {
    const auto found = clips_.find(area);
    Track& gone = tracks_.at(found->second);
    gone.showing = false;
    if (gone.asked)
      Ask(gone, Status::kIdle, [](MediaRequest& request) {
        request.reopen = true;
        request.path.clear();
      });
    clips_.erase(found);
  });
  return track;
}

void QtMediaBackend::Open(const MediaPlayer& player) {
  // Opening closes what the player had, even when the new file turns out to be missing.
  Track& track = SoundTrack(player);
  const QString path = PathOf(player.FileName());
  track.open = !unusable_ && IsFile(path);
  if (!track.open && !track.asked) return;  // nothing was ever open: nothing to close
  Ask(track, track.open ? Status::kLoading : Status::kIdle, [&](MediaRequest& request) {
    request.reopen = true;
    request.path = track.open ? path.toStdString() : std::string();
    request.then = MediaRequest::Then::kNothing;
  });
}

void QtMediaBackend::Play(const MediaPlayer& player) {
  Track& track = SoundTrack(player);
  if (!track.open) return;
  Ask(track, Status::kLoading,
      [](MediaRequest& request) { request.then = MediaRequest::Then::kPlay; });
}

void QtMediaBackend::Stop(const MediaPlayer& player) {
  Track& track = SoundTrack(player);
  if (!track.asked) return;
  Ask(track, Status::kIdle,
      [](MediaRequest& request) { request.then = MediaRequest::Then::kStop; });
}

void QtMediaBackend::ShowClip(QWidget* area, const std::string& file) {
  const QString path = PathOf(file);
  if (unusable_ || !IsFile(path)) {
    StopClip(area);
    return;
  }
  Track& track = ClipTrack(area);
  if (track.showing && path == track.path) return;
  track.showing = true;
  track.path = path;
  track.loops = 0;
  track.face->setGeometry(area->rect());
  track.face->show();
  track.face->raise();
  Ask(track, Status::kLoading, [&](MediaRequest& request) {
    request.reopen = true;
    request.path = path.toStdString();
    request.then = MediaRequest::Then::kPlay;
  });
}

void QtMediaBackend::StopClip(QWidget* area) {
  auto it = clips_.find(area);
  if (it == clips_.end()) return;
  Track& track = tracks_.at(it->second);
  track.showing = false;
  if (track.face) track.face->Clear();
  if (track.asked)
    Ask(track, Status::kIdle,
        [](MediaRequest& request) { request.then = MediaRequest::Then::kStop; });
}

Status QtMediaBackend::StatusOf(const MediaPlayer& player) const {
  auto it = sounds_.find(&player);
  return it == sounds_.end() ? Status::kIdle : tracks_.at(it->second).status;
}

Status QtMediaBackend::ClipStatusOf(const QWidget* area) const {
  auto it = clips_.find(area);
  return it == clips_.end() ? Status::kIdle : tracks_.at(it->second).status;
}

int QtMediaBackend::ClipLoopsOf(const QWidget* area) const {
  auto it = clips_.find(area);
  return it == clips_.end() ? 0 : tracks_.at(it->second).loops;
}

}  // namespace kn::ui::qt
