// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/game_row.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "ui/convert.h"

namespace kn::history {
namespace {

constexpr std::array<std::pair<stats::Result, std::string_view>, 3> kResultNames{
    {{stats::Result::kWin, "win"}, {stats::Result::kLoss, "loss"}, {stats::Result::kDraw, "draw"}}};

// Exactly `digits` decimal digits (or at least one when digits is 0).
bool ParseDigits(std::string_view text, std::size_t digits, std::int64_t& value) {
  if (text.empty() || (digits != 0 && text.size() != digits) || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return true;
}

// Parts separated by one character, each of its number of digits (0: one or more).
bool ParseParts(std::string_view text, char separator, const std::array<std::size_t, 3>& widths,
                std::array<std::int64_t, 3>& values) {
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const bool last = k + 1 == widths.size();
    const std::size_t end = last ? text.size() : text.find(separator);
    if (end == std::string_view::npos) return false;
    if (!ParseDigits(text.substr(0, end), widths[k], values[k])) return false;
    text.remove_prefix(last ? end : end + 1);
  }
  return true;
}

bool ParseDate(std::string_view text, ui::Date& date) {
  std::array<std::int64_t, 3> p{};
  if (!ParseParts(text, '-', {4, 2, 2}, p)) return false;
  date = {static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])};
  // A day the calendar does not have (2026-02-30) comes back as another.
  return p[1] >= 1 && p[1] <= 12 && p[2] >= 1 && ui::DateFromDays(ui::DaysFromDate(date)) == date;
}

bool ParseClock(std::string_view text, std::size_t hour_digits, std::int64_t max_hours,
                std::int64_t& seconds) {
  std::array<std::int64_t, 3> p{};
  if (!ParseParts(text, ':', {hour_digits, 2, 2}, p)) return false;
  if (p[0] > max_hours || p[1] > 59 || p[2] > 59) return false;
  seconds = (p[0] * 60 + p[1]) * 60 + p[2];
  return true;
}

constexpr std::size_t kColumns = 6;

// The six fields of a line as RFC 4180 reads them, as views into it; false for another
// number of fields, a quote left open or a quote inside an unquoted field. A doubled quote
// inside a quoted field would stand for a quote in the value, which no column can hold.
bool SplitFields(std::string_view line, std::array<std::string_view, kColumns>& fields) {
  std::size_t count = 0;
  std::size_t i = 0;
  for (;;) {
    if (count == kColumns) return false;
    std::string_view field;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      field = line.substr(i + 1, close - i - 1);
      i = close + 1;
      if (i < line.size() && line[i] != ',') return false;
    } else {
      const std::size_t end = std::min(line.find(',', i), line.size());
      field = line.substr(i, end - i);
      if (field.find('"') != std::string_view::npos) return false;
      i = end;
    }
    fields[count++] = field;
    if (i >= line.size()) return count == kColumns;
    ++i;  // the comma
  }
}

}  // namespace

std::string FormatRow(const GameRow& row) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d,", row.date.year, row.date.month, row.date.day);
  std::string line =
      date + TimeOfDayText(row.time_of_day_s) + "," + std::to_string(row.level) + ",";
  for (const auto& [result, name] : kResultNames)
    if (result == row.result) line.append(name);
  line.append(",").append(ui::IntToStr(row.score)).append(",");
  return line.append(ui::TimeToStr(row.duration_s * 1000)).append("\r\n");
}

std::optional<GameRow> ParseRow(std::string_view line) {
  if (line.size() > kMaxRowBytes) return std::nullopt;
  std::array<std::string_view, kColumns> f;
  if (!SplitFields(line, f)) return std::nullopt;
  GameRow row;
  std::int64_t seconds = 0;
  if (!ParseDate(f[0], row.date)) return std::nullopt;
  if (!ParseClock(f[1], 2, 23, seconds)) return std::nullopt;
  row.time_of_day_s = static_cast<std::int32_t>(seconds);
  if (f[2].size() != 1 || f[2][0] < '1' || f[2][0] > '4') return std::nullopt;
  row.level = f[2][0] - '0';
  bool known = false;
  for (const auto& [result, name] : kResultNames)
    if (f[3] == name) row.result = result, known = true;
  if (!known || !ui::TryStrToInt(f[4], row.score)) return std::nullopt;
  // The clock shows hours without a leading zero and without bound.
  if (!ParseClock(f[5], 0, 999999, row.duration_s)) return std::nullopt;
  return row;
}

std::string TimeOfDayText(std::int32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

const char* ResultWord(stats::Result result) {
  switch (result) {
    case stats::Result::kWin:
      return "победа";
    case stats::Result::kLoss:
      return "поражение";
    case stats::Result::kDraw:
      return "ничья";
  }
  return "";
}

}  // namespace kn::history
