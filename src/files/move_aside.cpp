// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/move_aside.h"

#include <utility>

#include "files/file_errors.h"
#include "files/file_write.h"
#include "files/game_folder_lock.h"
#include "files/system_files.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

constexpr int kMaxBackups = 1000;

std::string BackupName(const std::string& path, int n) {
  std::string backup = path + ".bak";
  if (n > 0) backup.append(".").append(std::to_string(n));
  return backup;
}

std::string AllNamesTaken(const std::string& path) {
  return "все имена от " + QuotedPath(BackupName(path, 0)) + " до " +
         QuotedPath(BackupName(path, kMaxBackups - 1)) + " заняты";
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string* cause,
                                     std::error_code* error) {
  const std::filesystem::path from = ui::PathFromUtf8(path);
  if (std::optional<std::string> replaced = ReplacedSaveFolder(from.parent_path())) {
    *cause = std::move(*replaced);
    return std::nullopt;
  }
  for (int n = 0; n < kMaxBackups; ++n) {
    std::string backup = BackupName(path, n);
    const std::error_code moved = os::MoveToFreeName(from, ui::PathFromUtf8(backup));
    if (!moved) return backup;
    if (moved != std::errc::file_exists && moved != std::errc::directory_not_empty) {
      *cause = CauseOf(moved);
      if (error != nullptr) *error = moved;
      return std::nullopt;
    }
  }
  *cause = AllNamesTaken(path);
  return std::nullopt;
}

std::optional<std::string> CopyAside(const std::string& path, std::string_view bytes,
                                     std::string* cause) {
  try {
    for (int n = 0; n < kMaxBackups; ++n) {
      std::string backup = BackupName(path, n);
      if (CreateFileIfAbsent(backup, bytes, 0644)) return backup;
    }
  } catch (const ui::Error& failure) {
    *cause = failure.what();
    return std::nullopt;
  }
  *cause = AllNamesTaken(path);
  return std::nullopt;
}

}  // namespace kn::stats
