// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_clock.h"

#include "ui/convert.h"

namespace kn::media {

GameClock::GameClock(ui::Application& app, ui::Form& form, ui::StatusBar& bar1,
                     ui::StatusBar& bar2)
    : Timer(app.Loop(), "Timer", 1000), clock_(app.GetClock()), form_(form), bar1_(bar1),
      bar2_(bar2) {
  Timer.OnTimer = [this] { TimerTimer(); };
}

void GameClock::Restart() {
  form_.SetTag(0);
  Timer.SetEnabled(true);
}

void GameClock::TimerTimer() {
  form_.SetTag(form_.Tag() + 1);
  // Elapsed time, not the time of day: the wall clock may be set or change its zone mid-game.
  if (form_.Tag() == 1) start_time_ = clock_.SteadyMs();
  if (form_.Tag() >= 1) form_.SetTag(2);
  game_time_ = clock_.SteadyMs() - start_time_;
  const std::string text = ui::TimeToStr(game_time_);
  bar1_.SetPanelText(kClockPanel1, text);
  bar2_.SetPanelText(kClockPanel2, text);
}

}  // namespace kn::media
