// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// What the game's files ask of the system, in one place, with one implementation per system
// (system_files_posix.cpp, system_files_windows.cpp): the statistics and the history never ask
// which system they run on. Paths are std::filesystem paths, made from the game's UTF-8 text
// by ui::PathFromUtf8. A failure is the system's own error (errno, or GetLastError() on
// Windows), except the few that callers act on, which come as their portable std::errc:
// nothing there (no_such_file_or_directory), the name taken (file_exists), a folder held by
// another game (operation_would_block), a folder where a file was meant (is_a_directory).
namespace kn::stats::os {

enum class FileKind { kRegular, kFolder, kPipe, kSocket, kDevice, kLink, kOther };

struct FileState {
  FileKind kind = FileKind::kOther;
  std::uint64_t size = 0;
  // The player protected the file: no write permission for its owner, or Windows' read-only
  // attribute. Root, who could write it, is refused all the same.
  bool write_protected = false;
  // What a file that replaces this one takes over, where the system has them: the permission
  // bits, owner and group.
  unsigned mode = 0;
  unsigned owner = 0;
  unsigned group = 0;
};

// Two paths name the same folder when these agree (device and inode, or volume and file index).
struct FolderIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// A file or folder the game holds open, closed when this goes.
class OpenFile {
 public:
  OpenFile() = default;
  explicit OpenFile(std::intptr_t handle) : handle_(handle) {}
  OpenFile(OpenFile&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
  OpenFile& operator=(OpenFile&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~OpenFile() { Close(); }

  bool IsOpen() const { return handle_ != kClosed; }
  std::intptr_t Handle() const { return handle_; }
  // Closes now: a network file system may report a failed write only here.
  std::error_code Close();

 private:
  static constexpr std::intptr_t kClosed = -1;  // no file descriptor, and INVALID_HANDLE_VALUE
  std::intptr_t handle_ = kClosed;
};

// A folder held for this game: no second game can hold it while this lasts, and the system
// lets it go with the process, however that ends.
struct FolderLock {
  OpenFile folder;
  OpenFile lock_file;  // where the system holds a folder by a file in it
  bool Held() const { return folder.IsOpen(); }
};

// Reading. Opening never waits: not for a pipe's writer, nor for a device.
OpenFile OpenForReading(const std::filesystem::path& file, std::error_code& error);
// Up to size bytes from where the last read ended; 0 at the end. A signal never cuts it short.
std::size_t ReadSome(OpenFile& file, char* into, std::size_t size, std::error_code& error);
// The same at an offset, leaving the position where it was.
std::size_t ReadAt(OpenFile& file, std::uint64_t offset, char* into, std::size_t size,
                   std::error_code& error);

// Where a file holds data, from an offset on: the bytes from the offset to begin are a hole, a
// run of zero bytes that a sparse file does not store, and the next hole starts at end. Where the
// system cannot tell, or after the last data, the data runs on without end from the offset or
// the file's size: reading goes on until it ends.
struct DataRun {
  static constexpr std::uint64_t kNoEnd = UINT64_MAX;
  std::uint64_t begin = 0;
  std::uint64_t end = kNoEnd;
};
DataRun DataFrom(OpenFile& file, std::uint64_t offset);

// What stands at a path (links followed) or is open.
FileState StateOf(const std::filesystem::path& path, std::error_code& error);
FileState StateOf(const OpenFile& file, std::error_code& error);
std::optional<FolderIdentity> IdentityOf(const std::filesystem::path& folder);
std::optional<FolderIdentity> IdentityOf(const OpenFile& folder);

// Writing. A new file only while its name is free, with the permission bits given (less the
// umask) where the system has them.
OpenFile CreateNewFile(const std::filesystem::path& file, unsigned mode, std::error_code& error);
// Adding at the end of a file, made when create says so and only while its name is free.
OpenFile OpenForAppending(const std::filesystem::path& file, bool create, std::error_code& error);
std::error_code WriteAll(OpenFile& file, std::string_view bytes);
std::error_code FlushToDisk(OpenFile& file);
// Cuts the file back to its first size bytes, as it was before a failed append.
std::error_code CutBack(OpenFile& file, std::uint64_t size);
// A file that replaces another takes over its permissions and, where the process may, its
// owner and group.
std::error_code TakeOverPermissions(OpenFile& file, const FileState& replaced);
// A file just made in a folder someone else owns becomes his, where the process may give it.
void GiveToFolderOwner(OpenFile& file, const std::filesystem::path& folder);

// Names. from takes to's place, replacing what stands there, in one step.
std::error_code ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to);
// from takes to's name only while nothing stands there (a file, a link or a folder).
std::error_code MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);
std::error_code RemoveFile(const std::filesystem::path& file);
// Makes one folder, its parent there already, given to the parent's owner like a file.
std::error_code MakeFolder(const std::filesystem::path& folder);
// Makes the names changed in a folder survive a crash, where the system needs to be told.
void SyncFolder(const std::filesystem::path& folder);

// The game's files are whole after a save: where the system keeps them elsewhere than where they
// are written (the page, in the browser's storage), they go there now, all of them or none.
void SavedWhole();

// Holds a folder for this game; operation_would_block when another game holds it. opened tells
// whether the folder itself could be opened: when not, error is why it cannot be opened at all.
FolderLock LockFolder(const std::filesystem::path& folder, std::error_code& error, bool& opened);

// Makes the memory pages of a buffer at once, where the system can.
void PrefaultPages(void* data, std::size_t size);

// The player's words for errors of the system's own API, and for the C library's error numbers
// that only this system has (file_errors.h knows the rest).
std::string CauseOfSystemError(int code);
std::string CauseOfUnlistedErrno(int number);

}  // namespace kn::stats::os
