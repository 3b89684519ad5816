// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/data_lookup.h"

namespace kn::ui {

class MediaPlayer;

// What plays the sound: Qt Multimedia in the program, a recording in tests.
class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // Opening closes whatever the player had open.
  virtual void Open(const MediaPlayer& player) = 0;
  // Plays from the start without waiting for the end.
  virtual void Play(const MediaPlayer& player) = 0;
  virtual void Stop(const MediaPlayer& player) = 0;
};

// A hidden media player: set the file name, open, play or stop. The name is looked up as
// every data file is (data_lookup.h), so the player opens the file where it really lies.
class MediaPlayer : public Component {
 public:
  MediaPlayer(std::string name, MediaBackend& backend)
      : Component(std::move(name)), backend_(backend) {}
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& path) { file_name_ = LocateDataFile(path); }
  void Open() { backend_.Open(*this); }
  void Play() { backend_.Play(*this); }
  void Stop() { backend_.Stop(*this); }

 private:
  MediaBackend& backend_;
  std::string file_name_;
};

// A video clip control: while active it loops its file over its bounds. The name is looked
// up as for the media player.
class Animate : public Control {
 public:
  using Control::Control;
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& path) { Set(file_name_, LocateDataFile(path)); }
  bool Active() const { return active_; }
  void SetActive(bool active) { Set(active_, active); }

 private:
  std::string file_name_;
  bool active_ = false;
};

}  // namespace kn::ui
