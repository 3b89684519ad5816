// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/game_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "stats/file_errors.h"
#include "stats/folders.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> IdentityOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

std::optional<Identity> IdentityOf(const fs::path& folder) {
  struct stat status {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

// The folders the lock that is held now stands for.
struct HeldFolders {
  Identity game_folder;
  Identity save;
  std::string save_path;  // absolute, for messages
  const GameFolderLock* holder = nullptr;
};
std::optional<HeldFolders> held;

}  // namespace

GameFolderLock::GameFolderLock() {
  // The game folder first: a second game must be refused even when "Save" was replaced.
  if (!Lock(game_folder_fd_, ".")) return;
  MakeFolders(kSaveFolder);  // a folder that cannot be made is reported by the open below
  if (!Lock(save_fd_, kSaveFolder)) {
    ::close(std::exchange(game_folder_fd_, -1));
    return;
  }
  const std::optional<Identity> game_folder = IdentityOf(game_folder_fd_);
  const std::optional<Identity> save = IdentityOf(save_fd_);
  std::error_code ignored;
  if (game_folder && save)
    held = HeldFolders{*game_folder, *save, fs::absolute(kSaveFolder, ignored).string(), this};
}

GameFolderLock::~GameFolderLock() {
  if (held && held->holder == this) held.reset();
  for (int fd : {save_fd_, game_folder_fd_})
    if (fd >= 0) ::close(fd);
}

bool GameFolderLock::Lock(int& fd, const char* folder) {
  // O_DIRECTORY: anything but a folder is refused at once (a pipe would block the open).
  fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    failed_folder_ = folder;
    return false;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    error_ = errno;
    failed_folder_ = folder;
    held_by_another_ = errno == EWOULDBLOCK;
    ::close(std::exchange(fd, -1));
    return false;
  }
  return true;
}

std::string GameFolderLock::RefusalMessage() const {
  std::error_code ignored;
  const fs::path folder = fs::current_path(ignored);
  if (held_by_another_)
    return "Статистика в папке " + Quoted(folder.string()) +
           " используется другой запущенной игрой. Закройте ту игру и запустите эту снова.";
  return "Не удаётся закрепить папку " + Quoted((folder / failed_folder_).lexically_normal().string()) +
         " за этой игрой: " + CauseOf(error_) +
         ". Игра не запущена, чтобы не потерять статистику; в папке ничего не изменено.";
}

std::optional<std::string> ReplacedSaveFolder(const fs::path& folder) {
  if (!held) return std::nullopt;
  fs::path normal = folder.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();  // "Save/"
  // The folder is the one called "Save" in the game folder, however its path is spelt.
  if (normal.filename() != kSaveFolder || IdentityOf(normal.parent_path()) != held->game_folder)
    return std::nullopt;
  if (IdentityOf(normal) == held->save) return std::nullopt;
  return "папка " + Quoted(held->save_path) +
         " заменена или удалена, пока шла игра, и эта игра в неё не пишет, чтобы не затереть "
         "чужую статистику; сохраните статистику в другое место командой «Сохранить как...»";
}

}  // namespace kn::stats
