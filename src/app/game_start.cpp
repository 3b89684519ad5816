// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_start.h"

#include <chrono>

#include "media/media_files.h"
#include "ui/data_lookup.h"
#include "ui/error.h"

namespace kn::app {

GameStart::GameStart(const std::filesystem::path& stats_template,
                     const std::filesystem::path& data_folder) {
  try {
    folder_notice_ = EnterGameFolder(stats_template);
  } catch (const ui::Error& no_folder) {
    refusal_ = no_folder.what();  // without a game folder nothing could be kept
    return;
  }
  ui::SetInstalledDataFolder(data_folder);
  folder_lock_.emplace();
  if (!folder_lock_->Held()) refusal_ = folder_lock_->RefusalMessage();
}

void GameStart::TellWhereFilesAreKept(ui::StatusBar& status_bar) const {
  if (folder_notice_.detail.empty()) return;
  const std::string& told = status_bar.Panels().at(0).detail;
  status_bar.SetPanelText(
      0, folder_notice_.brief,
      told.empty() ? folder_notice_.detail : folder_notice_.detail + " " + told);
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::vector<std::string> WatchedMediaFiles() {
  std::vector<std::string> watched;
  for (const char* file :
       {media::kThunderWav, media::kRainWav, media::kGameOverAvi, media::kYouWinAvi})
    for (std::string& place : ui::DataFileCandidates(file)) watched.push_back(std::move(place));
  return watched;
}

}  // namespace kn::app
