// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/game_folder_lock.h"

#include "files/file_errors.h"
#include "files/folders.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;

// The folders the lock that is held now stands for.
struct HeldFolders {
  os::FolderIdentity game_folder;
  os::FolderIdentity save;
  std::string save_path;  // as messages show it
  const GameFolderLock* holder = nullptr;
};
std::optional<HeldFolders> held;

}  // namespace

GameFolderLock::GameFolderLock() {
  // The game folder first: a second game must be refused even when "Save" was replaced.
  if (!Lock(game_folder_, ".")) return;
  MakeFolders(kSaveFolder);  // a folder that cannot be made is reported by the open below
  if (!Lock(save_, kSaveFolder)) {
    game_folder_ = {};
    return;
  }
  const std::optional<os::FolderIdentity> game_folder = os::IdentityOf(game_folder_.folder);
  const std::optional<os::FolderIdentity> save = os::IdentityOf(save_.folder);
  std::error_code ignored;
  if (game_folder && save)
    held =
        HeldFolders{*game_folder, *save, ui::ShownFolder(fs::absolute(kSaveFolder, ignored)), this};
}

GameFolderLock::~GameFolderLock() {
  if (held && held->holder == this) held.reset();
}

bool GameFolderLock::Lock(os::FolderLock& lock, const char* folder) {
  std::error_code error;
  lock = os::LockFolder(folder, error, opened_);
  if (!error) return true;
  error_ = error;
  failed_folder_ = folder;
  held_by_another_ = error == std::errc::operation_would_block;
  return false;
}

std::string GameFolderLock::RefusalMessage() const {
  std::error_code ignored;
  const fs::path folder = fs::current_path(ignored);
  if (held_by_another_)
    return "Статистика в папке " + Quoted(ui::ShownFolder(folder)) +
           " используется другой запущенной игрой. Закройте ту игру и запустите эту снова.";
  // A folder the system will not open is no lock's matter: the player is told what is wrong.
  const std::string failed = Quoted(ui::ShownFolder((folder / failed_folder_).lexically_normal()));
  return (opened_ ? "Не удаётся закрепить папку " + failed + " за этой игрой: "
                  : "Не удаётся открыть папку " + failed + ": ") +
         CauseOf(error_) +
         ". Игра не запущена, чтобы не потерять статистику; в папке ничего не изменено.";
}

std::optional<std::string> ReplacedSaveFolder(const fs::path& folder) {
  if (!held) return std::nullopt;
  fs::path normal = folder.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();  // "Save/"
  // The folder is the one called "Save" in the game folder, however its path is spelt.
  if (normal.filename() != kSaveFolder || os::IdentityOf(normal.parent_path()) != held->game_folder)
    return std::nullopt;
  if (os::IdentityOf(normal) == held->save) return std::nullopt;
  return "папка " + Quoted(held->save_path) +
         " заменена или удалена, пока шла игра, и эта игра в неё не пишет, чтобы не затереть "
         "чужую статистику; сохраните статистику в другое место командой «Сохранить как...»";
}

}  // namespace kn::stats
