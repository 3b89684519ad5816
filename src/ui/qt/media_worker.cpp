// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/media_worker.h"

#include <QLibrary>

namespace kn::ui::qt {

using media_module::Player;

MediaWorker::MediaWorker(QString module_path, Events events)
    : module_path_(std::move(module_path)), events_(std::move(events)) {}

MediaWorker::~MediaWorker() {
  players_.clear();
  module_.reset();
}

bool MediaWorker::Load() {
  if (load_tried_) return module_ != nullptr;
  load_tried_ = true;
  // Never unloaded: the players it made live until the program ends.
  QLibrary library(module_path_);
  auto factory =
      reinterpret_cast<media_module::Factory>(library.resolve(media_module::kFactoryName));
  if (factory == nullptr) {
    events_.loaded(false, library.errorString().toStdString());
    return false;
  }
  module_.reset(factory(media_module::kVersion, events_.report));
  if (module_ == nullptr) {
    events_.loaded(false, module_path_.toStdString() + " belongs to another build of the game");
    return false;
  }
  module_->Prepare();
  events_.loaded(true, {});
  return true;
}

MediaWorker::Slot& MediaWorker::SlotOf(int player, bool clip) {
  Slot& slot = players_[player];
  if (slot.player) return slot;
  media_module::Observer observer;
  observer.changed = [this, player] { Tell(player, players_.at(player)); };
  if (clip) {
    observer.frame = [frame = events_.frame, player](const QImage& image) { frame(player, image); };
    observer.looped = [this, player] { events_.looped(player); };
  }
  slot.player =
      clip ? module_->NewClip(std::move(observer)) : module_->NewSound(std::move(observer));
  return slot;
}

void MediaWorker::Tell(int player, const Slot& slot) {
  events_.status(player, slot.serial, slot.player->GetStatus());
}

void MediaWorker::Apply(int player, const MediaRequest& request) {
  if (!Load()) return;
  Slot& slot = SlotOf(player, request.clip);
  slot.serial = request.serial;
  if (request.reopen) {
    if (request.path.empty())
      slot.player->Close();
    else
      slot.player->Open(QString::fromStdString(request.path));
  }
  if (request.then == MediaRequest::Then::kPlay) slot.player->Play();
  if (request.then == MediaRequest::Then::kStop) slot.player->Stop();
  Tell(player, slot);
}

}  // namespace kn::ui::qt
