// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/autosave.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "files/file_errors.h"
#include "files/file_read.h"
#include "files/file_write.h"
#include "files/folders.h"
#include "files/move_aside.h"
#include "stats/stats_file.h"
#include "ui/utf8_path.h"

namespace kn::stats {

AutoSave::Loaded AutoSave::Load(const std::optional<std::string>& newer) {
  // The game holds its folder by now, so no save is under way there.
  RemoveLeftoverTempFiles(ui::Utf8FromPath(std::filesystem::path(kAutoSavePath).parent_path()));
  Store& store = statistics_.GetStore();
  Loaded loaded;
  std::error_code error;
  if (newer && TakeNewer(*newer)) {
    // The file is behind them: the next save brings it level.
  } else if (std::filesystem::symlink_status(kAutoSavePath, error).type() ==
             std::filesystem::file_type::not_found) {
    store.MakeFresh();
  } else {
    try {
      const std::string bytes = ReadStatsFileBytes(kAutoSavePath);
      store.SetLines(Store::LinesOf(bytes, kAutoSavePath));
      KeepTextPastNul(bytes, loaded);
    } catch (const ui::Error& unread) {
      loaded.error = unread.what();
      std::string cause;
      if (const std::optional<std::string> backup = MoveAside(kAutoSavePath, &cause)) {
        loaded.error +=
            "\nФайл сохранён как " + QuotedPath(*backup) + "; статистика начата заново.";
      } else {
        refusal_ = "Статистика не сохранена: файл " + QuotedPath(kAutoSavePath) +
                   " не удалось ни прочитать, ни переименовать, и он не будет перезаписан.";
        loaded.error += "\nСтатистика начата заново, но файл не удалось переименовать (" + cause +
                        "): он не будет перезаписан.";
      }
      store.MakeFresh();
    }
  }
  statistics_.RefreshStatsView();
  statistics_.ReadStatsFromStore();
  return loaded;
}

bool AutoSave::TakeNewer(const std::string& bytes) {
  try {
    statistics_.GetStore().SetLines(Store::LinesOf(bytes, kAutoSavePath));
    return true;
  } catch (const ui::Error&) {  // this game wrote them itself: never so, but the file is there
    return false;
  }
}

void AutoSave::KeepTextPastNul(const std::string& bytes, Loaded& loaded) {
  if (bytes.find('\0') == std::string::npos) return;
  std::string cause;
  if (const std::optional<std::string> copy = CopyAside(kAutoSavePath, bytes, &cause)) {
    loaded.notice_brief = "Файл статистики скопирован";
    loaded.notice = "В файле " + QuotedPath(kAutoSavePath) +
                    " после байта NUL есть текст; файл целиком сохранён как " + QuotedPath(*copy) +
                    ".";
    return;
  }
  refusal_ = "Статистика не сохранена: в файле " + QuotedPath(kAutoSavePath) +
             " после байта NUL есть текст, а копию файла сохранить не удалось (" + cause +
             "), и он не будет перезаписан.";
  loaded.notice_brief = "Статистика не будет записана";
  loaded.notice = refusal_;
}

void AutoSave::Save() const {
  if (!refusal_.empty()) {
    if (writer_) writer_(std::nullopt);
    throw ui::Error(refusal_);
  }
  // A folder that cannot be made shows up as the save's error.
  MakeFolders(std::filesystem::path(kAutoSavePath).parent_path());
  if (writer_)
    writer_(JoinLines(statistics_.GetStore().Lines()));
  else
    statistics_.GetStore().SaveFile(kAutoSavePath);
}

std::string AutoSave::SaveQuietly() const {
  try {
    Save();
    return {};
  } catch (const std::exception& failure) {  // ui::Error with the cause, or out of memory
    return std::string("Статистика не записана: ") + failure.what() +
           " Запись повторится после следующей игры и при выходе.";
  }
}

}  // namespace kn::stats
