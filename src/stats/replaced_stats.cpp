// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/replaced_stats.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <tuple>

#include "stats/file_write.h"
#include "stats/game_folder_lock.h"
#include "stats/stat_rows.h"
#include "stats/stats_file.h"
#include "ui/error.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kStampLength = 19;  // "2026-12-16 14-03-05"
constexpr std::string_view kExtension = ".ini";

bool OnlyResetValues(const std::vector<std::string>& lines) {
  for (const StatRow& row : kStatRows)
    if (static_cast<std::size_t>(row.row) > lines.size() ||
        ValueOf(lines[row.row - 1]) != row.reset)
      return false;
  return true;
}

// Sortable and valid in a file name on every system: no colons.
std::string Stamp(const ui::Clock& clock) {
  const ui::Date date = clock.Today();
  const std::int64_t seconds = clock.TimeOfDayMs() / 1000;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d-%02d", date.year, date.month,
                date.day, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
  return stamp;
}

// "<command> <stamp>.ini", or "<command> <stamp> (n).ini" for the n-th within one second.
std::string FileName(std::string_view command, const std::string& stamp, int n) {
  std::string name(command);
  name.append(" ").append(stamp);
  if (n > 1) name.append(" (").append(std::to_string(n)).append(")");
  return name.append(kExtension);
}

// The stamp and number of one of our files, by which they sort from oldest to newest; nothing
// for any other name, which is never touched.
std::optional<std::tuple<std::string, int>> OrderOf(const std::string& name) {
  for (std::string_view command : {kBeforeReset, kBeforeLoad}) {
    const std::string prefix = std::string(command) + " ";
    if (!name.starts_with(prefix) || !name.ends_with(kExtension)) continue;
    const std::string rest =
        name.substr(prefix.size(), name.size() - prefix.size() - kExtension.size());
    if (rest.size() < kStampLength) return std::nullopt;
    const std::string stamp = rest.substr(0, kStampLength);
    if (rest.size() == kStampLength) return std::tuple{stamp, 1};
    int n = 0;
    char close = 0;
    if (std::sscanf(rest.c_str() + kStampLength, " (%d%c", &n, &close) == 2 && close == ')' &&
        FileName(command, stamp, n) == name)
      return std::tuple{stamp, n};
  }
  return std::nullopt;
}

void RemoveAllButNewest(const fs::path& folder) {
  std::vector<std::pair<std::tuple<std::string, int>, fs::path>> kept;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    if (auto order = OrderOf(entry.path().filename().string()))
      kept.emplace_back(*order, entry.path());
  }
  if (kept.size() <= kMaxKeptReplaced) return;
  std::sort(kept.begin(), kept.end());
  for (std::size_t i = 0; i + kMaxKeptReplaced < kept.size(); ++i) {
    std::error_code ignored;  // one that cannot go stays; nothing is lost by that
    fs::remove(kept[i].second, ignored);
  }
}

}  // namespace

std::string KeepReplacedStatistics(const std::vector<std::string>& lines, std::string_view command,
                                   const ui::Clock& clock) {
  if (OnlyResetValues(lines)) return {};
  std::error_code ignored;  // a folder that cannot be made shows up as the write's error
  fs::create_directory(kSaveFolder, ignored);
  const std::string stamp = Stamp(clock);
  const std::string bytes = JoinLines(lines);
  for (int n = 1; n <= 100; ++n) {
    const std::string path = (fs::path(kSaveFolder) / FileName(command, stamp, n)).string();
    if (CreateFileIfAbsent(path, bytes, 0644)) {
      RemoveAllButNewest(kSaveFolder);
      return path;
    }
  }
  throw ui::Error("Не удаётся сохранить прежнюю статистику: все имена файлов этой секунды заняты.");
}

}  // namespace kn::stats
