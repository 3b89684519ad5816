// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/file_errors.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace kn::stats {
namespace {

bool absolute_paths_shown = false;

}  // namespace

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
      {ENOTDIR, "это не папка или часть пути не является папкой"},
      {ENAMETOOLONG, "слишком длинное имя"},
      {ELOOP, "слишком много символических ссылок"},
      {ENOMEM, "недостаточно памяти"},
      {EMFILE, "открыто слишком много файлов"},
      {ENFILE, "открыто слишком много файлов"},
      {EBUSY, "файл занят"},
      {ETXTBSY, "файл занят"},
      {ENXIO, "это сокет или устройство, которого нет"},
      {ENODEV, "нет такого устройства"},
      {EEXIST, "файл уже существует"},
      {ENOTEMPTY, "папка не пуста"},
      {EXDEV, "файл на другом диске"},
      {EMLINK, "слишком много ссылок"},
      {EINVAL, "недопустимое имя или действие"},
      {EAGAIN, "ресурс временно недоступен"},
      {EINTR, "действие прервано"},
      {ENOLCK, "файловая система не даёт блокировок"},
      {EOPNOTSUPP, "файловая система не поддерживает это действие"},
      {ENOSYS, "система не поддерживает это действие"},
      {ETIMEDOUT, "истекло время ожидания (сетевой диск?)"},
      {ESTALE, "файл на сетевом диске больше недоступен"},
      {ENOTCONN, "сетевой диск не подключён"},
      {EHOSTDOWN, "сетевой диск недоступен"},
      {EOVERFLOW, "файл слишком велик"},
      {EBADF, "файл открыт не для этого действия"},
      {ESPIPE, "это канал, а не файл"},
      {EPIPE, "канал закрыт"},
      {ENOBUFS, "недостаточно памяти"},
      {EUCLEAN, "файловая система повреждена"},
      {ENOMEDIUM, "в устройстве нет носителя"},
  };
  for (const auto& [number, cause] : kCauses)
    if (number == error_number) return cause;
  // Rare ones: the error's symbolic name at least lets a helper look it up.
  std::string cause = "непредвиденная системная ошибка ";
  const char* name = ::strerrorname_np(error_number);
  return cause.append(name != nullptr ? name : std::to_string(error_number));
}

std::string KindOf(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFDIR:
      return CauseOf(EISDIR);
    case S_IFIFO:
      return "это именованный канал, а не файл";
    case S_IFSOCK:
      return "это сокет, а не файл";
    case S_IFCHR:
    case S_IFBLK:
      return "это устройство, а не файл";
    case S_IFLNK:
      return "это символическая ссылка, а не файл";
    default:
      return "это не обычный файл";
  }
}

std::string Quoted(std::string_view text) {
  std::string quoted = "«";
  return quoted.append(text).append("»");
}

void ShowAbsolutePaths(bool shown) {
  absolute_paths_shown = shown;
}

std::string QuotedPath(const std::string& path) {
  std::error_code error;
  if (!absolute_paths_shown || path.empty() || std::filesystem::path(path).is_absolute())
    return Quoted(path);
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return Quoted(error ? path : absolute.lexically_normal().string());
}

}  // namespace kn::stats
