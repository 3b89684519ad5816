// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_folder.h"

#include <cstdlib>

#include "files/file_errors.h"
#include "files/file_read.h"
#include "files/file_write.h"
#include "files/folders.h"
#include "stats/autosave.h"
#include "ui/error.h"
#include "ui/utf8_path.h"

namespace kn::app {
namespace {

namespace fs = std::filesystem;

// "Save", the folder that makes a working directory a game folder.
fs::path SaveFolder() {
  return fs::path(stats::kAutoSavePath).parent_path();
}

#ifdef _WIN32
// Read wide: the narrow environment is in the system's code page, which garbles a Cyrillic user
// name.
std::string Variable(const wchar_t* name) {
  const wchar_t* value = ::_wgetenv(name);
  return value != nullptr ? ui::Utf8FromPath(value) : "";
}

// Windows keeps each user's files of a program under %APPDATA%.
fs::path PlayersOwnFolder(const UserFolders& user) {
  const fs::path app_data = ui::PathFromUtf8(user.app_data);
  if (!app_data.is_absolute())
    throw ui::Error("Не найдена папка данных программ (переменная APPDATA).");
  return app_data / "krestiki-noliki";
}
#else
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

fs::path PlayersOwnFolder(const UserFolders& user) {
  // A relative XDG_DATA_HOME is invalid and to be ignored, as the XDG base directories say.
  const fs::path data_home(user.xdg_data_home);
  if (data_home.is_absolute()) return data_home / "krestiki-noliki";
  const fs::path home(user.home);
  if (!home.is_absolute()) throw ui::Error("Не найдена домашняя папка (переменная HOME).");
  return home / ".local" / "share" / "krestiki-noliki";
}
#endif

// Makes the folder with its parents; true when it was made here.
bool MakeFolder(const fs::path& folder) {
  std::error_code ignored;
  const bool existed = fs::is_directory(folder, ignored);
  const std::error_code error = stats::MakeFolders(folder);
  if (error)
    throw ui::Error("Не удаётся создать папку " + stats::Quoted(ui::Utf8FromPath(folder)) + ": " +
                    stats::CauseOf(error) + ".");
  return !existed;
}

// The template may be read-only (a read-only checkout, a package store): the copy gets the
// player's usual mode instead of the template's, or no autosave could replace it.
void CopyTemplate(const fs::path& stats_template, const fs::path& copy) {
  try {
    stats::CreateFileIfAbsent(ui::Utf8FromPath(copy),
                              stats::ReadStatsFileBytes(ui::Utf8FromPath(stats_template)), 0644);
  } catch (const ui::Error&) {
    // Without the template the game starts fresh statistics, which say why when saved.
  }
}

}  // namespace

UserFolders UserFolders::FromEnvironment() {
#ifdef _WIN32
  return {"", "", Variable(L"APPDATA")};
#else
  return {Variable("XDG_DATA_HOME"), Variable("HOME")};
#endif
}

fs::path ChooseGameFolder(const fs::path& working_dir, const UserFolders& user) {
  std::error_code error;
  if (fs::is_directory(working_dir / SaveFolder(), error)) return working_dir;
  return PlayersOwnFolder(user);
}

void PrepareGameFolder(const fs::path& folder, const fs::path& stats_template) {
  if (!MakeFolder(folder / SaveFolder()) || stats_template.empty()) return;
  // Never over a file that is already there: another copy of the game may have been quicker.
  CopyTemplate(stats_template, folder / stats::kAutoSavePath);
}

void EnterGameFolder(const fs::path& stats_template) {
  std::error_code error;
  const fs::path working_dir = fs::current_path(error);
  const fs::path folder =
      ChooseGameFolder(error ? fs::path() : working_dir, UserFolders::FromEnvironment());
  PrepareGameFolder(folder, stats_template);
  fs::current_path(folder, error);
  if (error)
    throw ui::Error("Не удаётся открыть папку " + stats::Quoted(ui::Utf8FromPath(folder)) + ": " +
                    stats::CauseOf(error) + ".");
  // The player's own folder lies out of sight: messages name its files in full.
  stats::ShowAbsolutePaths(folder != working_dir);
}

}  // namespace kn::app
