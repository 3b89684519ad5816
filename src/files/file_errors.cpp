// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_errors.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include "ui/utf8_path.h"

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
      {ENOTCONN, "сетевой диск не подключён"},
      {EOVERFLOW, "файл слишком велик"},
      {EBADF, "файл открыт не для этого действия"},
      {ESPIPE, "это канал, а не файл"},
      {EPIPE, "канал закрыт"},
      {ENOBUFS, "недостаточно памяти"},
  };
  for (const auto& [number, cause] : kCauses)
    if (number == error_number) return cause;
  return os::CauseOfUnlistedErrno(error_number);
}

std::string CauseOf(const std::error_code& error) {
  if (error.category() == std::generic_category()) return CauseOf(error.value());
  return os::CauseOfSystemError(error.value());
}

std::string UnexpectedError(std::string_view name) {
  return std::string("непредвиденная системная ошибка ").append(name);
}

std::string KindOf(os::FileKind kind) {
  switch (kind) {
    case os::FileKind::kFolder:
      return CauseOf(EISDIR);
    case os::FileKind::kPipe:
      return "это именованный канал, а не файл";
    case os::FileKind::kSocket:
      return "это сокет, а не файл";
    case os::FileKind::kDevice:
      return "это устройство, а не файл";
    case os::FileKind::kLink:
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
  std::filesystem::path shown = ui::PathFromUtf8(path);
  if (absolute_paths_shown && !path.empty() && !shown.is_absolute()) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(shown, error);
    if (!error) shown = absolute.lexically_normal();
  }
  return Quoted(ui::Utf8FromPath(shown.make_preferred()));
}

}  // namespace kn::stats
