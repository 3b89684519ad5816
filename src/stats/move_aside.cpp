// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/move_aside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "stats/file_errors.h"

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

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string* cause) {
  for (int n = 0; n < kMaxBackups; ++n) {
    std::string backup = path + ".bak";
    if (n > 0) backup.append(".").append(std::to_string(n));
    if (RenameToFreeName(path, backup)) return backup;
    if (errno != EEXIST && errno != ENOTEMPTY) {
      *cause = CauseOf(errno);
      return std::nullopt;
    }
  }
  *cause = "все имена от " + QuotedPath(path + ".bak") + " до " +
           QuotedPath(path + ".bak." + std::to_string(kMaxBackups - 1)) + " заняты";
  return std::nullopt;
}

}  // namespace kn::stats
