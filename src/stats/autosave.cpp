// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/autosave.h"

#include <filesystem>
#include <optional>

#include "stats/file_errors.h"
#include "stats/file_write.h"
#include "stats/move_aside.h"

namespace kn::stats {

std::string AutoSave::Load() {
  // The game holds its folder by now, so no save is under way there.
  RemoveLeftoverTempFiles(std::filesystem::path(kAutoSavePath).parent_path());
  Store& store = statistics_.GetStore();
  std::string message;
  std::error_code error;
  if (std::filesystem::symlink_status(kAutoSavePath, error).type() ==
      std::filesystem::file_type::not_found) {
    store.MakeFresh();
  } else {
    try {
      store.LoadFile(kAutoSavePath);
    } catch (const ui::Error& unread) {
      message = unread.what();
      std::string cause;
      if (const std::optional<std::string> backup = MoveAside(kAutoSavePath, &cause)) {
        message += "\nФайл сохранён как " + QuotedPath(*backup) + "; статистика начата заново.";
      } else {
        refusal_ = "Статистика не сохранена: файл " + QuotedPath(kAutoSavePath) +
                   " не удалось ни прочитать, ни переименовать, и он не будет перезаписан.";
        message += "\nСтатистика начата заново, но файл не удалось переименовать (" + cause +
                   "): он не будет перезаписан.";
      }
      store.MakeFresh();
    }
  }
  statistics_.RefreshStatsView();
  statistics_.ReadStatsFromStore();
  return message;
}

void AutoSave::Save() const {
  if (!refusal_.empty()) throw ui::Error(refusal_);
  std::error_code ignored;  // a folder that cannot be made shows up as the save's error
  std::filesystem::create_directory(std::filesystem::path(kAutoSavePath).parent_path(), ignored);
  statistics_.GetStore().SaveFile(kAutoSavePath);
}

}  // namespace kn::stats
