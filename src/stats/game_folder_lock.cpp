// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/game_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "stats/file_errors.h"

namespace kn::stats {

GameFolderLock::GameFolderLock() {
  std::error_code ignored;  // a folder that cannot be made is reported by the open below
  std::filesystem::create_directory(kSaveFolder, ignored);
  // O_DIRECTORY: anything but a folder is refused at once (a pipe would block the open).
  fd_ = ::open(kSaveFolder, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    error_ = errno;
    held_by_another_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

GameFolderLock::~GameFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string GameFolderLock::RefusalMessage() const {
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::current_path(ignored);
  if (held_by_another_)
    return "Статистика в папке " + Quoted(folder.string()) +
           " используется другой запущенной игрой. Закройте ту игру и запустите эту снова.";
  return "Не удаётся закрепить папку " + Quoted((folder / kSaveFolder).string()) +
         " за этой игрой: " + CauseOf(error_) +
         ". Игра не запущена, чтобы не потерять статистику; в папке ничего не изменено.";
}

}  // namespace kn::stats
