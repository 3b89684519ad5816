// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/folders.h"

#include "files/game_folder_lock.h"
#include "files/system_files.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return os::StateOf(path, ignored).kind == os::FileKind::kFolder;
}

}  // namespace

std::error_code MakeFolders(const fs::path& folder) {
  const fs::path normal = folder.lexically_normal();
  if (normal.empty()) return {};
  if (IsFolder(normal)) return {};
  if (ReplacedSaveFolder(normal)) return std::make_error_code(std::errc::operation_not_permitted);
  if (normal.has_parent_path() && normal.parent_path() != normal)
    if (const std::error_code parent = MakeFolders(normal.parent_path())) return parent;
  if (const std::error_code error = os::MakeFolder(normal)) {
    if (error != std::errc::file_exists) return error;
    return IsFolder(normal) ? std::error_code{} : std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

}  // namespace kn::stats
