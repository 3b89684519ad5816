// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What of the game's files only Linux has.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/system_files.h"
#include "files/system_files_posix.h"

namespace kn::stats::os {

std::optional<std::error_code> RenameWithoutReplacing(const std::filesystem::path& from,
                                                      const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return std::error_code();
  if (errno == EINVAL || errno == ENOSYS) return std::nullopt;
  return std::error_code(errno, std::generic_category());
}

// The kernel's lock on the folder itself: nothing a player puts into it can take its place, and
// the kernel drops it with the process.
std::error_code HoldFolder(int folder) {
  while (::flock(folder, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return {errno, std::generic_category()};
  return {};
}

const char* ErrnoName(int number) {
  return ::strerrorname_np(number);
}

// A file system that knows no holes answers EINVAL; ENXIO means nothing but a hole follows (or
// the offset is past the end, as for a file of /proc that tells no size).
DataRun DataFrom(OpenFile& file, std::uint64_t offset) {
  const int fd = static_cast<int>(file.Handle());
  const off_t data = ::lseek(fd, static_cast<off_t>(offset), SEEK_DATA);
  if (data < 0) {
    struct stat status {};
    if (errno != ENXIO || ::fstat(fd, &status) != 0) return {offset};
    return {std::max(offset, static_cast<std::uint64_t>(status.st_size))};
  }
  const off_t hole = ::lseek(fd, data, SEEK_HOLE);
  // No data run may be empty, or the reading would stand still: past a wrong answer, read on.
  if (hole <= data) return {static_cast<std::uint64_t>(data)};
  return {static_cast<std::uint64_t>(data), static_cast<std::uint64_t>(hole)};
}

// The files are where they were written.
void SavedWhole() {}

void PrefaultPages(void* data, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
  ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace kn::stats::os
