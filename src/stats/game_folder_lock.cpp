// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/game_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "stats/file_errors.h"

namespace kn::stats {

GameFolderLock::GameFolderLock() {
  std::error_code ignored;  // without the folder there is no lock, and nothing to guard yet
  std::filesystem::create_directory(std::filesystem::path(kLockPath).parent_path(), ignored);
  fd_ = ::open(kLockPath, O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    held_by_another_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

GameFolderLock::~GameFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string GameFolderLock::InUseMessage() {
  std::error_code ignored;
  const std::string folder = std::filesystem::current_path(ignored).string();
  return "Статистика в папке " + Quoted(folder) +
         " используется другой запущенной игрой. Закройте ту игру и запустите эту снова.";
}

}  // namespace kn::stats
