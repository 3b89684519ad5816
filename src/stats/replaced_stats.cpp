// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/replaced_stats.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <tuple>

#include "files/file_write.h"
#include "files/folders.h"
#include "files/game_folder_lock.h"
#include "stats/stat_rows.h"
#include "stats/stats_file.h"
#include "ui/error.h"
#include "ui/utf8_path.h"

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

struct KeptFile {
  fs::path path;
  std::string stamp;
  int n = 1;
  fs::file_time_type written;
};

// The stamp and number of one of our files; nothing for any other name, which is never touched.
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

std::vector<KeptFile> KeptFiles(const fs::path& folder) {
  std::vector<KeptFile> kept;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    if (auto order = OrderOf(ui::Utf8FromPath(entry.path().filename())))
      kept.push_back(
          {entry.path(), std::get<0>(*order), std::get<1>(*order), entry.last_write_time(ignored)});
  }
  return kept;
}

// The number for a new file of this second: past every one there, so that names keep the order
// in which the files were written even when older ones of the second are gone.
int NextNumber(const std::vector<KeptFile>& kept, const std::string& stamp) {
  int last = 0;
  for (const KeptFile& file : kept)
    if (file.stamp == stamp) last = std::max(last, file.n);
  return last + 1;
}

// "The newest" is by when the files were written, not by their names: the clock may have
// been set back, or the time zone changed, since an older one was named. The file just written
// is never one of those removed.
void RemoveAllButNewest(std::vector<KeptFile> kept, const fs::path& written) {
  std::erase_if(kept, [&](const KeptFile& file) { return file.path == written; });
  if (kept.size() < kMaxKeptReplaced) return;
  std::sort(kept.begin(), kept.end(), [](const KeptFile& a, const KeptFile& b) {
    return std::tie(a.written, a.stamp, a.n) < std::tie(b.written, b.stamp, b.n);
  });
  for (std::size_t i = 0; i + kMaxKeptReplaced - 1 < kept.size(); ++i) {
    std::error_code ignored;  // one that cannot go stays; nothing is lost by that
    fs::remove(kept[i].path, ignored);
  }
}

}  // namespace

std::string KeepReplacedStatistics(const std::vector<std::string>& lines, std::string_view command,
                                   const ui::Clock& clock) {
  if (OnlyResetValues(lines)) return {};
  MakeFolders(kSaveFolder);  // a folder that cannot be made shows up as the write's error
  const std::string stamp = Stamp(clock);
  const std::string bytes = JoinLines(lines);
  const std::vector<KeptFile> kept = KeptFiles(kSaveFolder);
  const int first = NextNumber(kept, stamp);
  for (int n = first; n < first + 100; ++n) {
    const std::string path = std::string(kSaveFolder) + "/" + FileName(command, stamp, n);
    if (CreateFileIfAbsent(path, bytes, 0644)) {
      RemoveAllButNewest(kept, ui::PathFromUtf8(path));
      return path;
    }
  }
  throw ui::Error("Не удаётся сохранить прежнюю статистику: все имена файлов этой секунды заняты.");
}

}  // namespace kn::stats
