// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's files on the POSIX systems: Linux, and the browser's C library over its own file
// systems. What only one of them has lies in system_files_linux.cpp and system_files_web.cpp.
#include "files/system_files_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "files/file_errors.h"
#include "files/system_files.h"

namespace kn::stats::os {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

int Fd(const OpenFile& file) {
  return static_cast<int>(file.Handle());
}

const char* OrDot(const fs::path& folder) {
  return folder.empty() ? "." : folder.c_str();
}

FileKind KindOfMode(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return FileKind::kRegular;
    case S_IFDIR:
      return FileKind::kFolder;
    case S_IFIFO:
      return FileKind::kPipe;
    case S_IFSOCK:
      return FileKind::kSocket;
    case S_IFCHR:
    case S_IFBLK:
      return FileKind::kDevice;
    case S_IFLNK:
      return FileKind::kLink;
    default:
      return FileKind::kOther;
  }
}

FileState StateOfStatus(const struct stat& status) {
  return {KindOfMode(status.st_mode),
          static_cast<std::uint64_t>(status.st_size),
          (status.st_mode & S_IWUSR) == 0,
          static_cast<unsigned>(status.st_mode & 07777),
          status.st_uid,
          status.st_gid};
}

FolderIdentity IdentityOfStatus(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Opens with the flags every open of the game has: never inherited by a child, never making a
// terminal the game's own.
OpenFile Open(const fs::path& path, int flags, std::error_code& error, mode_t mode = 0) {
  OpenFile file(::open(path.c_str(), flags | O_NOCTTY | O_CLOEXEC, mode));
  error = file.IsOpen() ? std::error_code() : LastError();
  return file;
}

}  // namespace

std::error_code OpenFile::Close() {
  const int fd = static_cast<int>(std::exchange(handle_, kClosed));
  return fd < 0 || ::close(fd) == 0 ? std::error_code() : LastError();
}

// Without O_NONBLOCK, opening a pipe would wait for a writer forever; a regular file reads the
// same either way.
OpenFile OpenForReading(const fs::path& file, std::error_code& error) {
  return Open(file, O_RDONLY | O_NONBLOCK, error);
}

std::size_t ReadSome(OpenFile& file, char* into, std::size_t size, std::error_code& error) {
  for (;;) {
    const ssize_t n = ::read(Fd(file), into, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      error = LastError();
      return 0;
    }
  }
}

std::size_t ReadAt(OpenFile& file, std::uint64_t offset, char* into, std::size_t size,
                   std::error_code& error) {
  for (;;) {
    const ssize_t n = ::pread(Fd(file), into, size, static_cast<off_t>(offset));
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      error = LastError();
      return 0;
    }
  }
}

FileState StateOf(const fs::path& path, std::error_code& error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    error = LastError();
    return {};
  }
  return StateOfStatus(status);
}

FileState StateOf(const OpenFile& file, std::error_code& error) {
  struct stat status {};
  if (::fstat(Fd(file), &status) != 0) {
    error = LastError();
    return {};
  }
  return StateOfStatus(status);
}

std::optional<FolderIdentity> IdentityOf(const fs::path& folder) {
  struct stat status {};
  if (::stat(OrDot(folder), &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}

std::optional<FolderIdentity> IdentityOf(const OpenFile& folder) {
  struct stat status {};
  if (::fstat(Fd(folder), &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}

OpenFile CreateNewFile(const fs::path& file, unsigned mode, std::error_code& error) {
  return Open(file, O_WRONLY | O_CREAT | O_EXCL, error, static_cast<mode_t>(mode));
}

// Without O_NONBLOCK, a pipe put in the file's place would hold the game up forever.
OpenFile OpenForAppending(const fs::path& file, bool create, std::error_code& error) {
  constexpr int kFlags = O_RDWR | O_APPEND | O_NONBLOCK;
  return create ? Open(file, kFlags | O_CREAT | O_EXCL, error, 0666) : Open(file, kFlags, error);
}

std::error_code WriteAll(OpenFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(Fd(file), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

std::error_code FlushToDisk(OpenFile& file) {
  return ::fsync(Fd(file)) == 0 ? std::error_code() : LastError();
}

std::error_code CutBack(OpenFile& file, std::uint64_t size) {
  return ::ftruncate(Fd(file), static_cast<off_t>(size)) == 0 ? std::error_code() : LastError();
}

// Root saving a player's file gives it back to the player. Where the owner cannot be kept (an
// ordinary user saving another's file), the file becomes the writer's. The mode comes after, as
// a change of owner drops the set-id bits.
std::error_code TakeOverPermissions(OpenFile& file, const FileState& replaced) {
  [[maybe_unused]] const int kept_owner = ::fchown(Fd(file), replaced.owner, replaced.group);
  return ::fchmod(Fd(file), replaced.mode) == 0 ? std::error_code() : LastError();
}

// Every file and folder the game makes belongs to whoever owns the folder it is made in: a game
// run by root in a player's folder (with sudo, or an administrator's HOME mix-up) must leave
// nothing there that the player cannot write.
void GiveToFolderOwner(OpenFile& file, const fs::path& folder) {
  struct stat parent {};
  // Only where the folder is someone else's: a player's own files keep his usual group.
  if (::stat(OrDot(folder), &parent) != 0 || parent.st_uid == ::geteuid()) return;
  // Where the process may not give it away, the file stays the writer's, as it always was.
  [[maybe_unused]] const int ignored = ::fchown(Fd(file), parent.st_uid, parent.st_gid);
}

std::error_code ReplaceWith(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

// Where the file system cannot promise a rename that never replaces, a file is linked, which
// takes a name only while it is free as well; anything else takes a name only after it was
// seen to be free.
std::error_code MoveToFreeName(const fs::path& from, const fs::path& to) {
  if (const std::optional<std::error_code> moved = RenameWithoutReplacing(from, to)) return *moved;
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return {};
  }
  if (errno == EEXIST) return LastError();
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0 || errno != ENOENT)
    return std::make_error_code(std::errc::file_exists);
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code RemoveFile(const fs::path& file) {
  return ::unlink(file.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code MakeFolder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0777) != 0) return LastError();
  // By a handle that cannot follow a link: whatever the name is swapped for meanwhile, only the
  // folder made here changes hands.
  std::error_code ignored;
  OpenFile made = Open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, ignored);
  if (made.IsOpen()) GiveToFolderOwner(made, folder.parent_path());
  return {};
}

// Some file systems cannot sync a folder; the names are in place by then, so that is no reason
// to report a failed save.
void SyncFolder(const fs::path& folder) {
  std::error_code ignored;
  OpenFile opened = Open(OrDot(folder), O_RDONLY | O_DIRECTORY, ignored);
  if (opened.IsOpen()) ::fsync(Fd(opened));
}

// O_DIRECTORY: anything but a folder is refused at once (a pipe would block the open).
FolderLock LockFolder(const fs::path& folder, std::error_code& error, bool& opened) {
  FolderLock lock;
  lock.folder = Open(folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK, error);
  opened = !error;
  if (error) return lock;
  error = HoldFolder(Fd(lock.folder));
  if (error) return {};
  return lock;
}

// Here the system's own errors are the C library's numbers.
std::string CauseOfSystemError(int code) {
  return CauseOf(code);
}

std::string CauseOfUnlistedErrno(int number) {
  static constexpr std::pair<int, const char*> kCauses[] = {
      {EDQUOT, "исчерпана дисковая квота"},     {ESTALE, "файл на сетевом диске больше недоступен"},
      {EHOSTDOWN, "сетевой диск недоступен"},   {EUCLEAN, "файловая система повреждена"},
      {ENOMEDIUM, "в устройстве нет носителя"},
  };
  for (const auto& [known, cause] : kCauses)
    if (known == number) return cause;
  // Rare ones: the error's symbolic name at least lets a helper look it up.
  const char* name = ErrnoName(number);
  return UnexpectedError(name != nullptr ? name : std::to_string(number));
}

}  // namespace kn::stats::os
