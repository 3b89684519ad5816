// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about.h"

#include "app/form1.h"
#include "app/help.h"
#include "files/game_folder_lock.h"

namespace kn::app {

const char* Version() {
  return KN_VERSION;
}

ui::InfoText AboutText(const std::filesystem::path& game_folder, const std::string& files_place) {
  const std::string kept = files_place.empty()
                               ? "в папке " + QuotedInGameFolder(game_folder, stats::kSaveFolder)
                               : files_place + " (папка «" + stats::kSaveFolder + "»)";
  return {"О программе",
          kCaption,
          {std::string("Версия ") + Version(),
           "Игра в крестики-нолики против компьютера на четырёх уровнях сложности.",
           std::string("© ") + kCopyright,
           "Это свободная программа: её можно распространять и изменять на условиях GNU "
           "General Public License версии 3 или (по вашему выбору) любой более поздней "
           "версии (GPL-3.0-or-later).",
           "Программа распространяется без каких-либо гарантий.",
           "Статистика и история игр хранятся " + kept + ".",
           "Звуки, музыка и видеоролики созданы самим проектом и распространяются на тех же "
           "условиях."}};
}

}  // namespace kn::app
