// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_folder.h"

#include <cstdlib>

#include "files/file_errors.h"
#include "files/file_read.h"
#include "files/file_write.h"
#include "files/folders.h"
#include "files/system_files.h"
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

// The "Save" of the working directory, by its relative name.
struct WorkingSave {
  bool usable = false;
  std::string flaw;  // why one that is there cannot be the game's; empty when none is there
};

WorkingSave LookAtWorkingSave() {
  std::error_code error;
  const stats::os::FileState state = stats::os::StateOf(SaveFolder(), error);
  if (!error) {
    if (state.kind == stats::os::FileKind::kFolder) return {true, {}};
    return {false,
            state.kind == stats::os::FileKind::kRegular ? "это файл, а не папка" : "это не папка"};
  }
  if (error != std::errc::no_such_file_or_directory) return {false, stats::CauseOf(error)};
  // A link to nothing is there all the same: the player meant something by it.
  std::error_code ignored;
  if (fs::is_symlink(SaveFolder(), ignored)) return {false, "это ссылка, которая никуда не ведёт"};
  return {};
}

// Why the game keeps its files elsewhere, and where.
FolderNotice ElsewhereNotice(const fs::path& working_dir, const GameFolderChoice& choice) {
  const std::string here = working_dir.empty()
                               ? "папке запуска"
                               : "папке " + stats::Quoted(ui::ShownFolder(working_dir));
  return {"Статистика в другой папке", stats::Quoted(ui::Utf8FromPath(SaveFolder())) + " в " +
                                           here +
                                           " не может хранить статистику: " + choice.unusable_save +
                                           ". Статистика и история игр ведутся в папке " +
                                           stats::Quoted(ui::ShownFolder(choice.folder)) + "."};
}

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

GameFolderChoice ChooseGameFolder(const UserFolders& user) {
  const WorkingSave here = LookAtWorkingSave();
  if (here.usable) return {};
  try {
    return {PlayersOwnFolder(user), here.flaw};
  } catch (const ui::Error& no_folder) {
    if (here.flaw.empty()) throw;
    throw ui::Error(std::string(no_folder.what()) + " А папка " +
                    stats::Quoted(ui::Utf8FromPath(SaveFolder())) +
                    " в папке запуска не годится: " + here.flaw + ".");
  }
}

void PrepareGameFolder(const fs::path& folder, const fs::path& stats_template) {
  if (!MakeFolder(folder / SaveFolder()) || stats_template.empty()) return;
  // Never over a file that is already there: another copy of the game may have been quicker.
  CopyTemplate(stats_template, folder / stats::kAutoSavePath);
}

FolderNotice EnterGameFolder(const fs::path& stats_template) {
  const GameFolderChoice choice = ChooseGameFolder(UserFolders::FromEnvironment());
  if (choice.folder.empty()) {  // portable: here already, whatever the length of its path
    stats::ShowAbsolutePaths(false);
    return {};
  }
  std::error_code error;
  const fs::path working_dir = fs::current_path(error);
  PrepareGameFolder(choice.folder, stats_template);
  fs::current_path(choice.folder, error);
  if (error)
    throw ui::Error("Не удаётся открыть папку " + stats::Quoted(ui::Utf8FromPath(choice.folder)) +
                    ": " + stats::CauseOf(error) + ".");
  // The player's own folder lies out of sight: messages name its files in full.
  stats::ShowAbsolutePaths(true);
  if (choice.unusable_save.empty()) return {};
  return ElsewhereNotice(working_dir, choice);
}

}  // namespace kn::app
