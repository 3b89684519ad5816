// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/timer.h"

#include <algorithm>

#include "ui/clock.h"

namespace kn::ui {

Timer::Timer(EventLoop& loop, std::string name, int interval_ms, bool enabled)
    : Component(std::move(name)), loop_(loop), interval_(interval_ms) {
  loop_.Add(this);
  SetEnabled(enabled);
}

Timer::~Timer() { loop_.Remove(this); }

void Timer::Arm() {
  due_ = loop_.clock().SteadyMs() + std::max(interval_, EventLoop::kResolutionMs);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Arm();
  NotifyChanged();
  loop_.ScheduleChanged();
}

void Timer::SetInterval(int interval_ms) {
  if (interval_ms == interval_) return;
  interval_ = interval_ms;
  if (enabled_) Arm();
  NotifyChanged();
  loop_.ScheduleChanged();
}

void EventLoop::Remove(Timer* timer) { std::erase(timers_, timer); }

std::optional<std::int64_t> EventLoop::NextDue() const {
  std::optional<std::int64_t> next;
  for (const Timer* timer : timers_)
    if (timer->enabled_ && (!next || timer->due_ < *next)) next = timer->due_;
  return next;
}

std::optional<std::int64_t> EventLoop::WaitMs() const {
  const std::optional<std::int64_t> due = NextDue();
  if (!due) return std::nullopt;
  return std::max<std::int64_t>(*due - clock_.SteadyMs(), 0);
}

Timer* EventLoop::EarliestDue(std::int64_t until) const {
  Timer* earliest = nullptr;
  for (Timer* timer : timers_)
    if (timer->enabled_ && timer->due_ <= until && (!earliest || timer->due_ < earliest->due_))
      earliest = timer;
  return earliest;
}

void EventLoop::Fire(Timer& timer, std::int64_t now) {
  // The next tick is set before the handler runs, so the handler may disable the timer or
  // give it a new interval. A late platform timer coalesces the ticks it missed.
  const std::int64_t period = std::max(timer.interval_, kResolutionMs);
  timer.due_ = std::max(timer.due_ + period, now + 1);
  if (timer.OnTimer) dispatcher_.Dispatch(timer.OnTimer);
}

void EventLoop::RunDue() {
  const std::int64_t now = clock_.SteadyMs();
  while (Timer* timer = EarliestDue(now)) Fire(*timer, now);
  ScheduleChanged();
}

void EventLoop::Advance(ManualClock& clock, std::int64_t ms) {
  const std::int64_t target = clock.SteadyMs() + ms;
  while (Timer* timer = EarliestDue(target)) {
    clock.SetSteady(timer->due_);
    Fire(*timer, timer->due_);
  }
  clock.SetSteady(target);
}

}  // namespace kn::ui
