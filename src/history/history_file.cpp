// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_file.h"

#include <filesystem>
#include <utility>

#include "stats/file_errors.h"
#include "stats/file_read.h"
#include "stats/folders.h"
#include "stats/game_folder_lock.h"
#include "stats/system_files.h"
#include "ui/utf8_path.h"

namespace kn::history {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// Lines of a history read piece by piece, each handed on as whole: a line may end in the
// next piece. Lines too long for a row are not kept while they last, only counted.
class HistoryParser {
 public:
  explicit HistoryParser(History& history) : history_(history) {}

  void Take(std::string_view bytes) {
    for (;;) {
      const std::size_t end = bytes.find_first_of("\r\n");
      const std::string_view piece = bytes.substr(0, end);
      if (end == std::string_view::npos) {
        Keep(piece);
        return;
      }
      if (partial_.empty() && !overlong_) {
        EndLine(piece);  // the usual case: a whole line within the piece, not copied
      } else {
        Keep(piece);
        EndLine(partial_);
      }
      partial_.clear();
      overlong_ = false;
      bytes.remove_prefix(end + 1);
    }
  }
  void Finish() {
    if (!partial_.empty() || overlong_) EndLine(partial_);
  }

 private:
  void Keep(std::string_view piece) {
    if (overlong_ || piece.empty()) return;
    overlong_ = partial_.size() + piece.size() > kMaxRowBytes;
    if (overlong_)
      partial_.clear();
    else
      partial_.append(piece);
  }
  void EndLine(std::string_view line) {
    if (std::exchange(first_, false)) {
      if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
      if (line == kHeader) return;
    }
    if (overlong_) {
      ++history_.skipped;
      return;
    }
    if (line.empty()) return;  // also the LF of a CR LF
    if (std::optional<GameRow> row = ParseRow(line))
      history_.rows.push_back(*row);
    else
      ++history_.skipped;
  }

  History& history_;
  std::string partial_;
  bool overlong_ = false;
  bool first_ = true;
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

History ParseHistory(std::string_view bytes) {
  History history;
  HistoryParser parser(history);
  parser.Take(bytes);
  parser.Finish();
  return history;
}

History ReadHistory(const std::string& path) {
  std::error_code error;
  stats::os::StateOf(ui::PathFromUtf8(path), error);
  if (error == std::errc::no_such_file_or_directory) return {};
  History history;
  HistoryParser parser(history);
  stats::ReadFileInPieces(
      path,
      [&](std::uint64_t size) {
        // A row of ours takes 36 to 40 bytes: one allocation, its pages made at once.
        history.rows.reserve(static_cast<std::size_t>(size / 36));
        stats::PrefaultForWriting(history.rows.data(), history.rows.capacity() * sizeof(GameRow));
      },
      [&](std::string_view piece) { parser.Take(piece); });
  parser.Finish();
  return history;
}

}  // namespace kn::history
