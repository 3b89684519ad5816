// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clock.h"

#include <chrono>
#include <ctime>

namespace kn::ui {
namespace {

// The local broken-down time of a moment, thread-safe: POSIX and Windows spell it apart.
// The zone is read afresh each time, as the player may change it while the game runs.
std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
#ifdef _WIN32
  _tzset();
  localtime_s(&local, &seconds);
#else
  tzset();
  localtime_r(&seconds, &local);
#endif
  return local;
}

}  // namespace

Date Clock::DateAt(std::int64_t local_ms) {
  return DateFromDays(local_ms >= 0 ? local_ms / kMsPerDay
                                    : (local_ms - kMsPerDay + 1) / kMsPerDay);
}

std::int64_t Clock::TimeOfDayAt(std::int64_t local_ms) {
  const std::int64_t ms = local_ms % kMsPerDay;
  return ms < 0 ? ms + kMsPerDay : ms;
}

std::int64_t SystemClock::SteadyMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::LocalMs() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const std::tm local = LocalTime(seconds);
  const std::int64_t days = DaysFromDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  const std::int64_t ms_part = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return days * kMsPerDay + ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000LL +
         ms_part;
}

ManualClock::ManualClock(Date date, std::int64_t time_of_day_ms)
    : local_base_(DaysFromDate(date) * kMsPerDay + time_of_day_ms) {}

// Howard Hinnant's civil-calendar algorithms.
std::int64_t DaysFromDate(const Date& date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date DateFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

}  // namespace kn::ui
