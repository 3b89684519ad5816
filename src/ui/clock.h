// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kn::ui {

inline constexpr std::int64_t kMsPerDay = 24 * 60 * 60 * 1000;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

// Time for timers and for how long things last (monotonic), and the local wall time (date
// and time of day), which the player may set. Both come from one source so that a test
// clock moves them together, or the wall time alone.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t SteadyMs() const = 0;
  // Local wall time in ms since 1970-01-01 00:00 local time.
  virtual std::int64_t LocalMs() const = 0;

  Date Today() const { return DateAt(LocalMs()); }
  std::int64_t TimeOfDayMs() const { return TimeOfDayAt(LocalMs()); }
  // The date and the time of day of one reading of LocalMs, so that the two always belong
  // to the same moment, also just before midnight.
  static Date DateAt(std::int64_t local_ms);
  static std::int64_t TimeOfDayAt(std::int64_t local_ms);
};

class SystemClock : public Clock {
 public:
  std::int64_t SteadyMs() const override;
  std::int64_t LocalMs() const override;
};

// The test clock: stands still until the event loop advances it.
class ManualClock : public Clock {
 public:
  // Starts at the given local date and time of day.
  explicit ManualClock(Date date = {2026, 12, 15}, std::int64_t time_of_day_ms = 12 * 3600 * 1000);
  std::int64_t SteadyMs() const override { return steady_; }
  std::int64_t LocalMs() const override { return local_base_ + steady_; }
  void SetSteady(std::int64_t ms) { steady_ = ms; }
  // The local wall time jumps by ms (back when negative) and steady time does not: the
  // player sets the clock, or moves to another time zone, and both look the same here.
  void JumpLocal(std::int64_t ms) { local_base_ += ms; }

 private:
  std::int64_t local_base_;
  std::int64_t steady_ = 0;
};

// Days since 1970-01-01 and back (proleptic Gregorian calendar).
std::int64_t DaysFromDate(const Date& date);
Date DateFromDays(std::int64_t days);

}  // namespace kn::ui
