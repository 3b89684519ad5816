// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/stats_file.h"

#include "stats/stat_rows.h"
#include "ui/convert.h"

namespace kn::stats {
namespace {

constexpr std::string_view kHeader1 = "[Krestiki-noliki]";
constexpr std::string_view kHeader2 = "; Statistics file, version 1.2";

// A value quoted in a message, cut short so that a huge one cannot flood the error box. The
// cut never splits a UTF-8 character.
std::string QuotedValue(std::string_view value) {
  if (value.size() <= kQuotedValueBytes) return Quoted(value);
  std::size_t end = kQuotedValueBytes;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
  return Quoted(std::string(value.substr(0, end)) + "…");
}

[[noreturn]] void Refuse(const std::string& path, int row, const std::string& what) {
  throw LayoutError("Файл " + QuotedPath(path) + " не является файлом статистики: строка " +
                    std::to_string(row) + ": " + what + ".");
}

void CheckValue(const StatRow& row, std::string_view value, const std::string& path) {
  switch (row.form) {
    case ValueForm::kInteger:
    case ValueForm::kPercent:
    case ValueForm::kCount: {
      std::int32_t number = 0;
      if (!ui::TryStrToInt(value, number))
        Refuse(path, row.row, QuotedValue(value) + " не является целым числом");
      if (row.form == ValueForm::kCount && number < 0)
        Refuse(path, row.row, "счётчик не может быть отрицательным");
      return;
    }
    case ValueForm::kTime: {
      std::int64_t ms = 0;
      if (value != row.reset && !ui::TryStrToTime(value, ms))
        Refuse(path, row.row, QuotedValue(value) + " не является временем");
      return;
    }
    case ValueForm::kDate:
      return;  // dates are only shown, never read back
  }
}

bool IsKey(std::string_view name) {
  for (const StatRow& row : kStatRows)
    if (SameKey(name, row.key)) return true;
  return false;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string_view NameOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view{} : line.substr(0, eq);
}

std::string_view ValueOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(eq + 1);
}

// Keys are ASCII, so ASCII case folding is the whole comparison.
bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

void CheckLayout(const std::vector<std::string>& lines, const std::string& path) {
  if (lines.size() < static_cast<std::size_t>(kLastKeyRow))
    Refuse(path, static_cast<int>(lines.size()) + 1,
           "файл короче " + std::to_string(kLastKeyRow) + " строк");
  // The file the game writes back must load again: every key row within the row limit, and
  // the lines the game never changes (the header, which may say anything, and any after the
  // keys) measured as written, with CR LF, so that they leave room for the key rows whatever
  // the game puts there.
  std::size_t kept_bytes = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    if (row >= kFirstKeyRow && row <= kLastKeyRow) {
      if (lines[i].size() > kMaxRowBytes)
        Refuse(path, row, "строка длиннее " + std::to_string(kMaxRowBytes) + " байт");
      continue;
    }
    kept_bytes += lines[i].size() + 2;
    if (kept_bytes > kMaxKeptBytes)
      Refuse(path, row,
             "строки вне статистики занимают больше " + std::to_string(kMaxKeptBytes) + " байт");
  }
  for (int row = 1; row < kFirstKeyRow; ++row)
    if (IsKey(NameOf(lines[row - 1]))) Refuse(path, row, "строка заголовка содержит ключ");
  for (const StatRow& row : kStatRows) {
    const std::string& line = lines[row.row - 1];
    if (!SameKey(NameOf(line), row.key)) Refuse(path, row.row, "ожидался ключ " + Quoted(row.key));
    CheckValue(row, ValueOf(line), path);
  }
}

std::vector<std::string> FreshLines() {
  std::vector<std::string> lines{std::string(kHeader1), std::string(kHeader2)};
  for (const StatRow& row : kStatRows)
    lines.push_back(std::string(row.key) + "=" + std::string(row.reset));
  return lines;
}

}  // namespace kn::stats
