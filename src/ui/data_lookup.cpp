// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/data_lookup.h"

#include <optional>

#include "ui/utf8_path.h"

namespace kn::ui {
namespace {

namespace fs = std::filesystem;

// Finds data files by trying the given path first, then the installed folder held in this
// function's static. LocateDataFile and DataFileExists both rest on Find, so they agree on what
// counts as found.
fs::path& InstalledDataFolder() {
  static fs::path folder;
  return folder;
}

std::optional<std::string> Find(const std::string& path) {
  for (std::string& candidate : DataFileCandidates(path)) {
    std::error_code error;
    // With the error code, a check that fails counts as not found instead of throwing.
    if (fs::exists(PathFromUtf8(candidate), error)) return std::move(candidate);
  }
  return std::nullopt;
}

}  // namespace

void SetInstalledDataFolder(fs::path folder) {
  InstalledDataFolder() = std::move(folder);
}

std::vector<std::string> DataFileCandidates(const std::string& path) {
  std::vector<std::string> candidates{path};
  const fs::path& installed = InstalledDataFolder();
  // An absolute path gets no second candidate, since joining it would discard the installed
  // folder.
  if (!installed.empty() && PathFromUtf8(path).is_relative())
    candidates.push_back(Utf8FromPath(installed / PathFromUtf8(path)));
  return candidates;
}

std::string LocateDataFile(const std::string& path) {
  return Find(path).value_or(path);
}

bool DataFileExists(const std::string& path) {
  return Find(path).has_value();
}

}  // namespace kn::ui
