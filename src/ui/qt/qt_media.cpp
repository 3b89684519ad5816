// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_media.h"

#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdio>

namespace kn::ui::qt {
namespace {

bool IsFile(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).isFile();
}

}  // namespace

QtMediaBackend::QtMediaBackend(QString module_path, WarnSink warn)
    : module_path_(std::move(module_path)),
      warn_(std::move(warn)),
      tracks_({.is_file = IsFile,
               .send =
                   [this](int id) {
                     thread_.Post([this, id] {
                       if (std::optional<MediaRequest> request = tracks_.Take(id))
                         worker_->Apply(id, *request);
                     });
                   },
               // The area came in as a widget (ShowClip).
               .show_face =
                   [this](const void* area) {
                     ShowFace(const_cast<QWidget*>(static_cast<const QWidget*>(area)));
                   },
               .clear_face = [this](const void* area) { ClearFace(area); },
               .tell = [this](const std::string& line) { Tell(line); }}),
      worker_(std::make_unique<MediaWorker>(module_path_, Events())) {
  thread_.Finish([this] { worker_.reset(); });
}

QtMediaBackend::~QtMediaBackend() = default;

MediaWorker::Events QtMediaBackend::Events() {
  MediaWorker::Events events;
  events.status = [this](int id, std::uint64_t serial, MediaStatus status) {
    ToWindow([this, id, serial, status] { tracks_.Heard(id, serial, status); });
  };
  events.frame = [this](int id, const QImage& frame) {
    ToWindow([this, id, frame] {
      auto it = faces_.find(tracks_.ShowingArea(id));
      if (it != faces_.end() && it->second) it->second->SetFrame(frame);
    });
  };
  events.looped = [this](int id) { ToWindow([this, id] { tracks_.Looped(id); }); };
  events.report = [this](const QString& path, const QString& error) {
    ToWindow([this, path, error] { tracks_.Report(path.toStdString(), error.toStdString()); });
  };
  events.loaded = [this](bool loaded, const std::string& why) {
    ToWindow([this, loaded, why] { tracks_.Loaded(loaded, why); });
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

void QtMediaBackend::Preload() {
  if (!thread_.Started()) thread_.Post([this] { worker_->Load(); });
}

void QtMediaBackend::ShowFace(QWidget* area) {
  QPointer<ClipFace>& face = faces_[area];
  if (!face) {
    face = new ClipFace(area);
    QObject::connect(area, &QObject::destroyed, &context_, [this, area] {
      faces_.erase(area);
      tracks_.ClipGone(area);
    });
  }
  face->setGeometry(area->rect());
  face->show();
  face->raise();
}

void QtMediaBackend::ClearFace(const void* area) {
  auto it = faces_.find(area);
  if (it != faces_.end() && it->second) it->second->Clear();
}

void QtMediaBackend::Open(const MediaPlayer& player) {
  tracks_.Open(&player, player.FileName());
}

void QtMediaBackend::Play(const MediaPlayer& player) {
  tracks_.Play(&player);
}

void QtMediaBackend::Stop(const MediaPlayer& player) {
  tracks_.Stop(&player);
}

void QtMediaBackend::ShowClip(QWidget* area, const std::string& path) {
  tracks_.ShowClip(area, path);
}

void QtMediaBackend::StopClip(QWidget* area) {
  tracks_.StopClip(area);
}

}  // namespace kn::ui::qt
