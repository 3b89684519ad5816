// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/component.h"

namespace kn::ui {

class Clock;
class ManualClock;
class EventLoop;

// A timer of the window. Enabled at t, it ticks at t + interval and then every interval.
// Enabling an enabled timer keeps its rhythm; a new interval restarts it.
class Timer : public Component {
 public:
  Timer(EventLoop& loop, std::string name, int interval_ms, bool enabled = false);
  ~Timer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int interval_ms);

  std::function<void()> OnTimer;

 private:
  friend class EventLoop;
  void Arm();

  EventLoop& loop_;
  int interval_;
  bool enabled_ = false;
  std::int64_t due_ = 0;
};

// Runs a handler and shows what it throws in the error box (ui::Application implements it).
class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
  virtual void Dispatch(const std::function<void()>& handler) = 0;
};

// The one scheduler that owns every timer. The program re-arms a single platform timer at
// NextDue(); tests move a ManualClock forward with Advance().
class EventLoop {
 public:
  // Below this interval a timer ticks at this interval, as on the platform the game was
  // made for: a 1 ms watch costs nothing more than a 16 ms one.
  static constexpr int kResolutionMs = 16;

  EventLoop(const Clock& clock, Dispatcher& dispatcher) : clock_(clock), dispatcher_(dispatcher) {}

  const Clock& clock() const { return clock_; }
  std::optional<std::int64_t> NextDue() const;
  // How long from now the platform timer waits for the next tick: 0 when one is due already;
  // none while no timer runs.
  std::optional<std::int64_t> WaitMs() const;
  // Fires every timer that is due now, in order of due time (then of creation).
  void RunDue();
  // Moves a manual clock forward by ms, firing the ticks that fall due on the way at
  // their own moments.
  void Advance(ManualClock& clock, std::int64_t ms);

  // Called whenever the next due time may have changed.
  std::function<void()> OnScheduleChanged;

 private:
  friend class Timer;
  void Add(Timer* timer) { timers_.push_back(timer); }
  void Remove(Timer* timer);
  void ScheduleChanged() {
    if (OnScheduleChanged) OnScheduleChanged();
  }
  Timer* EarliestDue(std::int64_t until) const;
  void Fire(Timer& timer, std::int64_t now);

  const Clock& clock_;
  Dispatcher& dispatcher_;
  std::vector<Timer*> timers_;
};

}  // namespace kn::ui
