// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/convert.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "ui/error.h"

namespace kn::ui {

// Turns integers, times and dates into text and parses integers and times back, in fixed formats.
// StrToInt and StrToTime wrap their Try versions, which return false on bad text, and throw an
// Error quoting that text.
std::string IntToStr(std::int32_t value) { return std::to_string(value); }

bool TryStrToInt(std::string_view text, std::int32_t& value) {
  if (text.empty() || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12a" stops at the letter and is refused, though value already
  // holds 12. A number beyond 32 bits sets ec and leaves value alone.
  return ec == std::errc() && ptr == end;
}

std::int32_t StrToInt(std::string_view text) {
  std::int32_t value = 0;
  if (!TryStrToInt(text, value))
    throw Error("«" + std::string(text) + "» не является целым числом");
  return value;
}

std::string TimeToStr(std::int64_t ms) {
  const std::int64_t seconds = ms / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

bool TryStrToTime(std::string_view text, std::int64_t& ms) {
  std::vector<unsigned> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = text.find(':', start);
    // For the last part colon is npos, and substr cuts the oversized count to the end of the text.
    const std::string_view part = text.substr(start, colon - start);
    unsigned value = 0;  // unsigned: a minus sign is refused
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Refuses empty parts, as in "1::2", and parts of more than two characters.
    if (part.empty() || part.size() > 2 || ec != std::errc() || ptr != part.data() + part.size())
      return false;
    parts.push_back(value);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  // Missing seconds become zero, so "9:30" gives 34200000 ms. The output ms is written only after
  // every check has passed.
  parts.resize(3, 0);
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
  ms = ((parts[0] * 60LL + parts[1]) * 60 + parts[2]) * 1000;
  return true;
}

std::int64_t StrToTime(std::string_view text) {
  std::int64_t ms = 0;
  if (!TryStrToTime(text, ms))
    throw Error("«" + std::string(text) + "» не является временем");
  return ms;
}

std::string DateToStr(const Date& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

}  // namespace kn::ui
