// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_write.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "files/file_errors.h"
#include "files/game_folder_lock.h"
#include "files/system_files.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = "kn";
// The longest name a folder takes: 255 bytes of UTF-8 on Linux, 255 UTF-16 units on Windows,
// which are never more than the bytes.
constexpr std::size_t kLongestName = 255;

// A temporary name fits wherever its target's name does: the part taken from the target is cut,
// at a character's start, to leave room for the rest.
std::string TempFileName(const std::string& target_name, std::random_device& random) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%08x%08x", random(), random());
  std::string tail = ".";
  tail.append(kTempMark).append(digits).append(".tmp");
  std::size_t kept = std::min(target_name.size(), kLongestName - 1 - tail.size());
  while (kept < target_name.size() && (target_name[kept] & 0xC0) == 0x80) --kept;
  std::string name = ".";
  return name.append(target_name, 0, kept).append(tail);
}

struct WriteFailure {
  std::string cause;
};

[[noreturn]] void Fail(const std::string& cause) {
  throw WriteFailure{cause};
}
[[noreturn]] void Fail(const std::error_code& error) {
  Fail(CauseOf(error));
}

// The file a path finally names, following symbolic links of its last part; the link
// itself stays, its target gets the new content.
fs::path FinalTarget(const std::string& path) {
  fs::path target = ui::PathFromUtf8(path);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
    const fs::path link = fs::read_symlink(target, error);
    if (error) Fail(error);
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  Fail(CauseOf(ELOOP));
}

// The temporary file: a fresh name beside the target, removed again unless it took the
// target's place.
class TempFile {
 public:
  TempFile(const fs::path& target, unsigned mode) {
    std::random_device random;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    for (int attempt = 0; attempt < 100 && error == std::errc::file_exists; ++attempt) {
      name_ = target.parent_path() /
              ui::PathFromUtf8(TempFileName(ui::Utf8FromPath(target.filename()), random));
      file_ = os::CreateNewFile(name_, mode, error);
      if (error && error != std::errc::file_exists) Fail(error);
    }
    if (error) Fail(error);
  }
  ~TempFile() {
    file_.Close();
    if (!name_.empty()) os::RemoveFile(name_);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  os::OpenFile& File() { return file_; }
  void Write(std::string_view bytes) {
    if (const std::error_code error = os::WriteAll(file_, bytes)) Fail(error);
    if (const std::error_code error = os::FlushToDisk(file_)) Fail(error);
  }
  void ReplaceTarget(const fs::path& target) {
    Close();
    if (const std::error_code error = os::ReplaceWith(name_, target)) Fail(error);
    name_.clear();
  }
  // Takes the target's name only while it is free; false when something stands there.
  bool TakeFreeTarget(const fs::path& target) {
    Close();
    const std::error_code error = os::MoveToFreeName(name_, target);
    if (error == std::errc::file_exists) return false;
    if (error) Fail(error);
    name_.clear();
    return true;
  }

 private:
  void Close() {
    if (const std::error_code error = file_.Close()) Fail(error);
  }

  os::OpenFile file_;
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

// Nothing goes into a "Save" folder that is no longer the game's.
void CheckFolderOf(const fs::path& file) {
  if (const std::optional<std::string> replaced = ReplacedSaveFolder(file.parent_path()))
    Fail(*replaced);
}

void Replace(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(CauseOf(ENOENT));
  CheckFolderOf(ui::PathFromUtf8(path));
  const fs::path target = FinalTarget(path);
  CheckFolderOf(target);
  std::error_code error;
  std::optional<os::FileState> existing = os::StateOf(target, error);
  if (!error) {
    if (existing->kind != os::FileKind::kRegular) Fail(KindOf(existing->kind));
    // The rename needs only the folder's permission; the file's own protection holds too,
    // by its mode, even for root, who may write anything: the player protected it on
    // purpose. Who owns it is no protection: a file root left in the player's folder (a game
    // once run with sudo) is his to replace.
    if (existing->write_protected) Fail("файл защищён от записи");
  } else if (error == std::errc::no_such_file_or_directory) {
    existing.reset();
  } else {
    Fail(error);
  }
  // A new file gets the usual permissions (the umask applies); a replaced one keeps its own,
  // and is not readable by others meanwhile.
  TempFile temp(target, existing ? 0600 : 0666);
  temp.Write(bytes);
  if (existing) {
    if (const std::error_code kept = os::TakeOverPermissions(temp.File(), *existing)) Fail(kept);
  } else {
    os::GiveToFolderOwner(temp.File(), target.parent_path());
  }
  temp.ReplaceTarget(target);
  // Makes the rename itself survive a crash.
  os::SyncFolder(target.parent_path());
}

bool Create(const std::string& path, std::string_view bytes, mode_t mode) {
  if (path.empty()) Fail(CauseOf(ENOENT));
  const fs::path target = ui::PathFromUtf8(path);
  CheckFolderOf(target);
  TempFile temp(target, mode);
  os::GiveToFolderOwner(temp.File(), target.parent_path());
  temp.Write(bytes);
  if (!temp.TakeFreeTarget(target)) return false;
  os::SyncFolder(target.parent_path());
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
  for (const fs::directory_entry& entry : fs::directory_iterator(ui::PathFromUtf8(folder), error)) {
    std::error_code ignored;  // a leftover that cannot be removed does no harm
    if (IsTempFileName(ui::Utf8FromPath(entry.path().filename())) &&
        entry.is_regular_file(ignored) && !entry.is_symlink(ignored))
      fs::remove(entry.path(), ignored);
  }
}

}  // namespace kn::stats
