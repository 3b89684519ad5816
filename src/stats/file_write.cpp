// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <utility>

#include "stats/file_errors.h"
#include "stats/folders.h"
#include "stats/game_folder_lock.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = "kn";

std::string TempFileName(const std::string& target_name, std::random_device& random) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%08x%08x", random(), random());
  return "." + target_name + "." + std::string(kTempMark) + digits + ".tmp";
}

struct WriteFailure {
  std::string cause;
};

[[noreturn]] void Fail(const std::string& cause) {
  throw WriteFailure{cause};
}
[[noreturn]] void FailWithErrno() {
  Fail(CauseOf(errno));
}

// The file a path finally names, following symbolic links of its last part; the link
// itself stays, its target gets the new content.
fs::path FinalTarget(const std::string& path) {
  fs::path target(path);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
    const fs::path link = fs::read_symlink(target, error);
    if (error) Fail(CauseOf(error.value()));
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  Fail(CauseOf(ELOOP));
}

// The temporary file: a fresh name beside the target, removed again unless it took the
// target's place.
class TempFile {
 public:
  TempFile(const fs::path& target, mode_t mode) {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      name_ = target.parent_path() / TempFileName(target.filename().string(), random);
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ < 0 && errno != EEXIST) FailWithErrno();
    }
    if (fd_ < 0) FailWithErrno();
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int Fd() const { return fd_; }
  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) FailWithErrno();
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd_) != 0) FailWithErrno();
  }
  void ReplaceTarget(const fs::path& target) {
    Close();
    if (::rename(name_.c_str(), target.c_str()) != 0) FailWithErrno();
    name_.clear();
  }
  // Takes the target's name only while it is free; false when something stands there.
  bool TakeFreeTarget(const fs::path& target) {
    Close();
    if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      name_.clear();
      return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) FailWithErrno();
    // No such rename here: a hard link is taken only while free as well.
    if (::link(name_.c_str(), target.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    FailWithErrno();
  }

 private:
  void Close() {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) FailWithErrno();  // a network file system may report here
  }

  int fd_ = -1;
  fs::path name_;
};

// True when the text between dot and the end is exactly count characters of the set.
bool TailIs(std::string_view stem, std::size_t dot, std::size_t count, std::string_view set) {
  return dot != std::string_view::npos && stem.size() - dot - 1 == count &&
         stem.find_first_not_of(set, dot + 1) == std::string_view::npos;
}

// Whether a name is one TempFile gives, and so a leftover of a save cut short. The names are
// unlike what a player would pick ("." + the target's name + ".kn" + 16 hex digits + ".tmp"),
// and earlier versions' autosave temporaries (digits instead) are recognised by their target.
bool IsTempFileName(const std::string& name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() <= kEnd.size() || name[0] != '.' || !name.ends_with(kEnd)) return false;
  const std::string_view stem(name.data(), name.size() - kEnd.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string_view::npos || dot < 2) return false;
  if (stem.compare(dot + 1, kTempMark.size(), kTempMark) == 0)
    return TailIs(stem, dot + kTempMark.size(), 16, "0123456789abcdef");
  return stem.substr(0, dot) == ".AutoSave.ini" && dot + 1 < stem.size() &&
         TailIs(stem, dot, stem.size() - dot - 1, "0123456789");
}

// Makes the rename itself survive a crash. Some file systems cannot sync a folder; the file
// is in place by then, so that is no reason to report a failed save.
void SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Nothing goes into a "Save" folder that is no longer the game's.
void CheckFolderOf(const fs::path& file) {
  if (const std::optional<std::string> replaced = ReplacedSaveFolder(file.parent_path()))
    Fail(*replaced);
}

void Replace(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(CauseOf(ENOENT));
  CheckFolderOf(path);
  const fs::path target = FinalTarget(path);
  CheckFolderOf(target);
  struct stat existing {};
  std::optional<mode_t> kept_mode;
  if (::stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) Fail(KindOf(existing.st_mode));
    // The rename needs only the folder's permission; the file's own protection holds too,
    // by its mode, even for root, who may write anything: the player protected it on
    // purpose. Who owns it is no protection: a file root left in the player's folder (a game
    // once run with sudo) is his to replace.
    if ((existing.st_mode & S_IWUSR) == 0) Fail("файл защищён от записи");
    kept_mode = existing.st_mode & 07777;
  } else if (errno != ENOENT) {
    FailWithErrno();
  }
  // A new file gets the usual permissions (the umask applies); a replaced one keeps its own,
  // and is not readable by others meanwhile.
  TempFile temp(target, kept_mode ? S_IRUSR | S_IWUSR : 0666);
  temp.Write(bytes);
  if (kept_mode) {
    // Root saving a player's file gives it back to the player. Where the owner cannot be
    // kept (an ordinary user saving another's file), the file becomes the writer's. The mode
    // comes after, as a change of owner drops the set-id bits.
    [[maybe_unused]] const int kept_owner = ::fchown(temp.Fd(), existing.st_uid, existing.st_gid);
    if (::fchmod(temp.Fd(), *kept_mode) != 0) FailWithErrno();
  } else {
    GiveToFolderOwner(temp.Fd(), target.parent_path());
  }
  temp.ReplaceTarget(target);
  SyncFolder(target);
}

bool Create(const std::string& path, std::string_view bytes, mode_t mode) {
  if (path.empty()) Fail(CauseOf(ENOENT));
  const fs::path target(path);
  CheckFolderOf(target);
  TempFile temp(target, mode);
  GiveToFolderOwner(temp.Fd(), target.parent_path());
  temp.Write(bytes);
  if (!temp.TakeFreeTarget(target)) return false;
  SyncFolder(target);
  return true;
}

template <typename Action>
auto ReportedAs(const std::string& path, Action action) {
  try {
    return action();
  } catch (const WriteFailure& failure) {
    throw ui::Error("Не удаётся создать файл " + QuotedPath(path) + ": " + failure.cause + ".");
  }
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
  ReportedAs(path, [&] { Replace(path, bytes); });
}

bool CreateFileIfAbsent(const std::string& path, std::string_view bytes, mode_t mode) {
  return ReportedAs(path, [&] { return Create(path, bytes, mode); });
}

void RemoveLeftoverTempFiles(const std::string& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code ignored;  // a leftover that cannot be removed does no harm
    if (IsTempFileName(entry.path().filename().string()) && entry.is_regular_file(ignored) &&
        !entry.is_symlink(ignored))
      fs::remove(entry.path(), ignored);
  }
}

}  // namespace kn::stats
