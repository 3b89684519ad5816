// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/media_requests.h"
#include "ui/qt/qt_media_module.h"

class QImage;

namespace kn::ui::qt {

// The media thread's side of the players: loads the media module, makes each player on
// first use and carries out the window's requests. Made, used and destroyed on the media
// thread; it tells what happens through its events, which run there too (frames excepted).
class MediaWorker {
 public:
  struct Events {
    // The player's status after the window's request serial.
    std::function<void(int player, std::uint64_t serial, media_module::Status status)> status;
    // A clip's frame, on whatever thread the video sink hands it over.
    std::function<void(int player, const QImage& frame)> frame;
    std::function<void(int player)> looped;
    std::function<void(const QString& path, const QString& error)> report;
    // Once: whether the module is loaded, and if not, why.
    std::function<void(bool loaded, const std::string& why)> loaded;
  };

  MediaWorker(QString module_path, Events events);
  ~MediaWorker();

  // Loads the module and starts the media system, the first time only.
  bool Load();
  void Apply(int player, const MediaRequest& request);

 private:
  struct Slot {
    std::unique_ptr<media_module::Player> player;
    std::uint64_t serial = 0;
  };

  Slot& SlotOf(int player, bool clip);
  void Tell(int player, const Slot& slot);

  QString module_path_;
  Events events_;
  bool load_tried_ = false;
  std::unique_ptr<media_module::Module> module_;  // before what it made, which goes first
  std::map<int, Slot> players_;
};

}  // namespace kn::ui::qt
