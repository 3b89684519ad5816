// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/file_errors.h"

#include <cerrno>
#include <utility>

namespace kn::stats {

std::string CauseOf(int error_number) {
  static constexpr std::pair<int, const char*> kCauses[] = {
      {ENOENT, "файл или папка не существует"},
      {EACCES, "нет прав доступа"},
      {EPERM, "операция не разрешена"},
      {EROFS, "диск доступен только для чтения"},
      {ENOSPC, "на диске нет места"},
      {EDQUOT, "исчерпана дисковая квота"},
      {EFBIG, "файл слишком велик"},
      {EIO, "ошибка ввода-вывода"},
      {EISDIR, "это папка, а не файл"},
      {ENOTDIR, "часть пути не является папкой"},
      {ENAMETOOLONG, "слишком длинное имя"},
      {ELOOP, "слишком много символических ссылок"},
      {ENOMEM, "недостаточно памяти"},
      {EMFILE, "открыто слишком много файлов"},
      {ENFILE, "открыто слишком много файлов"},
      {EBUSY, "файл занят"},
      {ETXTBSY, "файл занят"},
  };
  for (const auto& [number, cause] : kCauses)
    if (number == error_number) return cause;
  std::string cause = "системная ошибка ";
  return cause.append(std::to_string(error_number));
}

std::string Quoted(std::string_view text) {
  std::string quoted = "«";
  return quoted.append(text).append("»");
}

}  // namespace kn::stats
