// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/move_aside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "stats/file_errors.h"
#include "stats/file_write.h"
#include "stats/game_folder_lock.h"

namespace kn::stats {
namespace {

constexpr int kMaxBackups = 1000;

// A rename that fails instead of replacing an existing name. Where the file system cannot
// promise that, a name is taken only after it was seen to be free.
bool RenameToFreeName(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0 || errno != ENOENT) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string BackupName(const std::string& path, int n) {
  std::string backup = path + ".bak";
  if (n > 0) backup.append(".").append(std::to_string(n));
  return backup;
}

std::string AllNamesTaken(const std::string& path) {
  return "все имена от " + QuotedPath(BackupName(path, 0)) + " до " +
         QuotedPath(BackupName(path, kMaxBackups - 1)) + " заняты";
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string* cause) {
  if (std::optional<std::string> replaced =
          ReplacedSaveFolder(std::filesystem::path(path).parent_path())) {
    *cause = std::move(*replaced);
    return std::nullopt;
  }
  for (int n = 0; n < kMaxBackups; ++n) {
    std::string backup = BackupName(path, n);
    if (RenameToFreeName(path, backup)) return backup;
    if (errno != EEXIST && errno != ENOTEMPTY) {
      *cause = CauseOf(errno);
      return std::nullopt;
    }
  }
  *cause = AllNamesTaken(path);
  return std::nullopt;
}

std::optional<std::string> CopyAside(const std::string& path, std::string_view bytes,
                                     std::string* cause) {
  try {
    for (int n = 0; n < kMaxBackups; ++n) {
      std::string backup = BackupName(path, n);
      if (CreateFileIfAbsent(backup, bytes, 0644)) return backup;
    }
  } catch (const ui::Error& failure) {
    *cause = failure.what();
    return std::nullopt;
  }
  *cause = AllNamesTaken(path);
  return std::nullopt;
}

}  // namespace kn::stats
