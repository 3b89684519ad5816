// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace kn::app {

// What is installed with the game, found from the folder of its executable, so that an
// installed tree works wherever it lies (another prefix, a DESTDIR, a moved copy). The build
// tree keeps the same layout around the executable.
class InstalledFiles {
 public:
  explicit InstalledFiles(const std::filesystem::path& executable_folder);

  // The media pack ("Data base/...") and the statistics template.
  const std::filesystem::path& DataFolder() const { return data_folder_; }
  std::filesystem::path StatsTemplate() const { return data_folder_ / "AutoSave.ini"; }
  // Sound and video, loaded on the first file the game plays.
  const std::filesystem::path& MediaModule() const { return media_module_; }

 private:
  std::filesystem::path data_folder_;
  std::filesystem::path media_module_;
};

}  // namespace kn::app
