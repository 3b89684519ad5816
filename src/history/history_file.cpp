// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "stats/file_errors.h"
#include "stats/file_read.h"
#include "stats/folders.h"
#include "stats/game_folder_lock.h"

namespace kn::history {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct AppendFailure {
  std::string cause;
};

[[noreturn]] void FailWithErrno() {
  throw AppendFailure{stats::CauseOf(errno)};
}

class AppendFile {
 public:
  // Without O_NONBLOCK, a pipe put in the file's place would hold the game up forever. A file
  // made here belongs to the folder's owner, as every file of the game does.
  explicit AppendFile(const std::string& path) {
    constexpr int kFlags = O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    while ((fd_ = ::open(path.c_str(), kFlags)) < 0) {
      if (errno != ENOENT) FailWithErrno();
      fd_ = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
      if (fd_ >= 0) {
        stats::GiveToFolderOwner(fd_, std::filesystem::path(path).parent_path());
        made_ = true;
        break;
      }
      if (errno != EEXIST) FailWithErrno();
    }
  }
  ~AppendFile() { ::close(fd_); }
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool Made() const { return made_; }
  off_t Size() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) FailWithErrno();
    if (!S_ISREG(status.st_mode)) throw AppendFailure{"это не обычный файл"};
    // The player protected it on purpose; root could write it, and must not either.
    if ((status.st_mode & S_IWUSR) == 0) throw AppendFailure{"файл защищён от записи"};
    return status.st_size;
  }
  // What ends the last line properly: nothing after a LF, the LF of a CR LF after a CR, and
  // a whole line break after a line a hand edit left unfinished.
  std::string_view LineEnd(off_t size) const {
    char last = '\n';
    if (size > 0 && ::pread(fd_, &last, 1, size - 1) != 1) FailWithErrno();
    return last == '\n' ? "" : last == '\r' ? "\n" : "\r\n";
  }
  // All or nothing: what was written of a failed append is cut off again.
  void Append(std::string_view bytes, off_t size) {
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const ssize_t n = ::write(fd_, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) CutBackAndFail(size);
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd_) != 0) CutBackAndFail(size);
  }

 private:
  [[noreturn]] void CutBackAndFail(off_t size) {
    const int error = errno;
    if (::ftruncate(fd_, size) == 0) ::fsync(fd_);
    errno = error;
    FailWithErrno();
  }
  int fd_ = -1;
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

// A new file's name must survive a crash as well as its bytes.
void SyncFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void AppendRow(const std::string& path, const GameRow& row) {
  try {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (std::optional<std::string> replaced = stats::ReplacedSaveFolder(folder))
      throw AppendFailure{std::move(*replaced)};
    stats::MakeFolders(folder);  // a folder that cannot be made fails at the open below
    AppendFile file(path);
    const off_t size = file.Size();
    std::string bytes(file.LineEnd(size));
    if (size == 0) bytes.append(kHeader).append("\r\n");
    bytes.append(FormatRow(row));
    file.Append(bytes, size);
    if (file.Made()) SyncFolderOf(path);
  } catch (const AppendFailure& failure) {
    throw ui::Error(failure.cause);
  }
}

History ParseHistory(std::string_view bytes) {
  History history;
  HistoryParser parser(history);
  parser.Take(bytes);
  parser.Finish();
  return history;
}

History ReadHistory(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) return {};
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
