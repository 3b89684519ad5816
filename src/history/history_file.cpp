// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_file.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "files/file_errors.h"
#include "files/file_read.h"
#include "files/folders.h"
#include "files/game_folder_lock.h"
#include "files/system_files.h"
#include "history/history_reader.h"
#include "ui/utf8_path.h"

namespace kn::history {
namespace {

struct AppendFailure {
  std::string cause;
};

[[noreturn]] void Fail(const std::error_code& error) {
  throw AppendFailure{stats::CauseOf(error)};
}

class AppendFile {
 public:
  // A file made here belongs to the folder's owner, as every file of the game does.
  explicit AppendFile(const std::filesystem::path& path) {
    std::error_code error;
    while (!(file_ = stats::os::OpenForAppending(path, false, error)).IsOpen()) {
      if (error != std::errc::no_such_file_or_directory) Fail(error);
      file_ = stats::os::OpenForAppending(path, true, error);
      if (file_.IsOpen()) {
        stats::os::GiveToFolderOwner(file_, path.parent_path());
        made_ = true;
        break;
      }
      if (error != std::errc::file_exists) Fail(error);
    }
  }
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool Made() const { return made_; }
  std::uint64_t Size() const {
    std::error_code error;
    const stats::os::FileState state = stats::os::StateOf(file_, error);
    if (error) Fail(error);
    if (state.kind != stats::os::FileKind::kRegular) throw AppendFailure{"это не обычный файл"};
    // The player protected it on purpose; root could write it, and must not either.
    if (state.write_protected) throw AppendFailure{"файл защищён от записи"};
    return state.size;
  }
  // What ends the last line properly: nothing after a LF, the LF of a CR LF after a CR, and
  // a whole line break after a line a hand edit left unfinished.
  std::string_view LineEnd(std::uint64_t size) {
    char last = '\n';
    std::error_code error;
    if (size > 0 && stats::os::ReadAt(file_, size - 1, &last, 1, error) != 1) Fail(error);
    return last == '\n' ? "" : last == '\r' ? "\n" : "\r\n";
  }
  // The bytes from offset to size, when they are no more than limit.
  std::optional<std::string> Tail(std::uint64_t offset, std::uint64_t size, std::size_t limit) {
    if (offset > size || size - offset > limit) return std::nullopt;
    std::string tail(static_cast<std::size_t>(size - offset), '\0');
    std::error_code error;
    if (stats::os::ReadAt(file_, offset, tail.data(), tail.size(), error) != tail.size())
      Fail(error);
    return tail;
  }
  // All or nothing: what was written of a failed append is cut off again.
  void Append(std::string_view bytes, std::uint64_t size) {
    if (const std::error_code error = stats::os::WriteAll(file_, bytes))
      CutBackAndFail(size, error);
    if (const std::error_code error = stats::os::FlushToDisk(file_)) CutBackAndFail(size, error);
  }

 private:
  [[noreturn]] void CutBackAndFail(std::uint64_t size, const std::error_code& error) {
    if (!stats::os::CutBack(file_, size)) stats::os::FlushToDisk(file_);
    Fail(error);
  }
  stats::os::OpenFile file_;
  bool made_ = false;
};

// What the rows add to a file of that size: its line end, the header into an empty file.
std::string AppendedBytes(AppendFile& file, std::uint64_t size, std::span<const GameRow> rows) {
  std::string bytes(file.LineEnd(size));
  if (size == 0) bytes.append(kHeader).append("\r\n");
  for (const GameRow& row : rows) bytes.append(FormatRow(row));
  return bytes;
}

}  // namespace

void AppendRows(const std::string& path, std::span<const GameRow> rows,
                std::optional<std::uint64_t> from) {
  if (rows.empty()) return;
  try {
    const std::filesystem::path file_path = ui::PathFromUtf8(path);
    const std::filesystem::path folder = file_path.parent_path();
    if (std::optional<std::string> replaced = stats::ReplacedSaveFolder(folder))
      throw AppendFailure{std::move(*replaced)};
    stats::MakeFolders(folder);  // a folder that cannot be made fails at the open below
    AppendFile file(file_path);
    const std::uint64_t size = file.Size();
    std::string bytes = AppendedBytes(file, size, rows);
    if (from && *from < size) {
      std::string at_from = AppendedBytes(file, *from, rows);
      const std::optional<std::string> tail = file.Tail(*from, size, at_from.size());
      if (tail && at_from.starts_with(*tail)) bytes = at_from.substr(tail->size());
    }
    file.Append(bytes, size);  // synced even when a kill left nothing to add
    // A new file's name must survive a crash as well as its bytes.
    if (file.Made()) stats::os::SyncFolder(folder);
  } catch (const AppendFailure& failure) {
    throw ui::Error(failure.cause);
  }
}

std::uint64_t HistorySize(const std::string& path) {
  std::error_code error;
  const stats::os::FileState state = stats::os::StateOf(ui::PathFromUtf8(path), error);
  return error ? 0 : state.size;
}

History ReadHistory(const std::string& path) {
  std::error_code error;
  stats::os::StateOf(ui::PathFromUtf8(path), error);
  if (error == std::errc::no_such_file_or_directory) return {};
  HistoryReader reader;
  stats::ReadFileInPieces(
      path, [&](std::string_view piece) { reader.Take(piece); },
      [&](std::uint64_t zeros) { reader.TakeZeros(zeros); });
  return reader.Finish();
}

}  // namespace kn::history
