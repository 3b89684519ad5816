// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "stats/game_folder_lock.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

const char* OrDot(const fs::path& folder) {
  return folder.empty() ? "." : folder.c_str();
}

}  // namespace

std::error_code MakeFolders(const fs::path& folder) {
  const fs::path normal = folder.lexically_normal();
  if (normal.empty()) return {};
  std::error_code error;
  if (fs::is_directory(normal, error)) return {};
  if (ReplacedSaveFolder(normal)) return std::make_error_code(std::errc::operation_not_permitted);
  if (normal.has_parent_path() && normal.parent_path() != normal)
    if (const std::error_code parent = MakeFolders(normal.parent_path())) return parent;
  if (::mkdir(normal.c_str(), 0777) != 0) {
    if (errno != EEXIST) return {errno, std::generic_category()};
    return fs::is_directory(normal, error) ? std::error_code{}
                                            : std::make_error_code(std::errc::not_a_directory);
  }
  // By a handle that cannot follow a link: whatever the name is swapped for meanwhile, only the
  // folder made here changes hands.
  const int fd = ::open(normal.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    GiveToFolderOwner(fd, normal.parent_path());
    ::close(fd);
  }
  return {};
}

void GiveToFolderOwner(int fd, const fs::path& folder) {
  struct stat parent {};
  // Only where the folder is someone else's: a player's own files keep his usual group.
  if (::stat(OrDot(folder), &parent) != 0 || parent.st_uid == ::geteuid()) return;
  // Where the process may not give it away, the file stays the writer's, as it always was.
  [[maybe_unused]] const int ignored = ::fchown(fd, parent.st_uid, parent.st_gid);
}

}  // namespace kn::stats
