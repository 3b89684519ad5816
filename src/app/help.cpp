// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help.h"

#include "app/form1.h"
#include "history/history_file.h"
#include "stats/autosave.h"
#include "ui/utf8_path.h"

namespace kn::app {

std::string QuotedInGameFolder(const std::filesystem::path& game_folder, std::string_view path) {
  const std::filesystem::path shown = ui::PathFromUtf8(ui::ShownFolder(game_folder));
  return "«" + ui::Utf8FromPath((shown / ui::PathFromUtf8(path)).make_preferred()) + "»";
}

ui::InfoText HelpText(const std::filesystem::path& game_folder, const std::string& new_game_keys,
                      const std::string& exit_keys, const std::string& files_place) {
  auto kept_in = [&](const char* path) {
    if (files_place.empty()) return "в файле " + QuotedInGameFolder(game_folder, path);
    return files_place + " (файл «" + std::string(path) + "»)";
  };
  return {"Справка",
          "Как играть",
          {"Вы играете красными ноликами «0», компьютер — синими крестиками «X». Игру начинает "
           "«Система → Новая игра» (" +
               new_game_keys +
               ") или щелчок по полю сообщений над доской; кто ходит "
               "первым, решает жребий (компьютер — в двух случаях из трёх). «Ваш ход» значит, что "
               "можно ставить нолик в свободную клетку. Три в ряд — победа, заполненная доска — "
               "ничья.",
           "Уровни сложности (меню «Уровень сложности», между играми): 1 — компьютер ходит "
           "наугад; 2 — закрывает ваш ряд, где у вас уже два нолика; 3 — кроме того, "
           "завершает свой ряд, когда может; 4 — кроме того, строит свои ряды.",
           "Очки: каждый ход приносит очки; ход, закрывающий два крестика, утраивает счёт, а "
           "ход, дающий два своих нолика в открытом ряду, удваивает его. Победа добавляет "
           "удвоенную долю побед на этом уровне. Лучший счёт уровня — его рекорд.",
           "Клавиши: 1–9 — клетки по строкам (1 — левая верхняя), цифровая клавиатура — по "
           "расположению клавиш, стрелки двигают рамку по доске, Пробел или Enter ставят "
           "нолик в клетку под рамкой; F10 открывает меню; Ctrl+O, Ctrl+S, Ctrl+Shift+S — "
           "загрузить и сохранить статистику; " +
               exit_keys +
               " — выход; F1 — эта справка; Escape "
               "закрывает окна.",
           "Статистика хранится " + kept_in(stats::kAutoSavePath) +
               " и записывается после каждой игры и при выходе; история всех игр — " +
               kept_in(history::kHistoryPath) + " («Параметры → История игр...»)."}};
}

}  // namespace kn::app
