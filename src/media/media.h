// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/media.h"
#include "ui/timer.h"

namespace kn::media {

// What plays when: the effects and music on MP, the background cycle on MP2, the
// end-of-game clips on Animate, and the watch that offers background and video only
// while their files exist.
class Media {
 public:
  // N7 "Фоновый звук" and N8 "Видео" belong to the menu.
  Media(ui::Application& app, ui::MenuItem& n7, ui::MenuItem& n8);
  void AddTo(ui::Form& form);

  // Plays the file on MP when it exists; opening cuts off what MP was playing.
  void PlayEffect(const char* path);
  // New game: closes whatever MP plays, when Cpu.wav exists.
  void Silence();
  // The player's click: Click.wav on an empty cell, Gong.wav on a mark; both must exist.
  void PlayClickSound(bool cell_empty);
  // Each step asks N8 by itself: shown, file set, started.
  void ShowVideo(const char* clip);
  void HideVideo();
  bool VideoOn() const { return n8_.Checked(); }

  void N7Click();
  void N8Click() { n8_.SetChecked(!n8_.Checked()); }
  void FonTimer();
  void KontrolerTimer();
  // For a program whose file system says when the media files change: Kontroler stops
  // looking at them every tick, so that the idle game sleeps. The program then tells each
  // change to FilesChanged, which looks as one tick of Kontroler does, through the dispatcher.
  void WatchFiles() { Kontroler.SetEnabled(false); }
  void FilesChanged();

  ui::MediaPlayer MP;
  ui::MediaPlayer MP2;
  ui::Animate Animate{"Animate", {8, 94, 270, 240}};
  ui::Timer Fon;
  ui::Timer Kontroler;

 private:
  ui::Application& app_;
  ui::MenuItem& n7_;
  ui::MenuItem& n8_;
};

}  // namespace kn::media
