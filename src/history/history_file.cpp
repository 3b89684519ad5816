// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "stats/file_errors.h"
#include "stats/file_read.h"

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
  // Without O_NONBLOCK, a pipe put in the file's place would hold the game up forever.
  explicit AppendFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                   0666)) {
    if (fd_ < 0) FailWithErrno();
  }
  ~AppendFile() { ::close(fd_); }
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  off_t Size() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) FailWithErrno();
    if (!S_ISREG(status.st_mode)) throw AppendFailure{"это не обычный файл"};
    return status.st_size;
  }
  // Whether the file's last byte ends a line (a hand-edited file may lack its last one).
  bool EndsLine(off_t size) const {
    char last = '\n';
    return size == 0 || (::pread(fd_, &last, 1, size - 1) == 1 && last == '\n');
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
  int fd_;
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
    std::error_code ignored;  // a folder that cannot be made fails at the open below
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    AppendFile file(path);
    const off_t size = file.Size();
    std::string bytes;
    if (size == 0) bytes.append(kHeader).append("\r\n");
    if (!file.EndsLine(size)) bytes.append("\r\n");
    bytes.append(FormatRow(row));
    file.Append(bytes, size);
    if (size == 0) SyncFolderOf(path);
  } catch (const AppendFailure& failure) {
    throw ui::Error(failure.cause);
  }
}

History ParseHistory(std::string_view bytes) {
  History history;
  history.rows.reserve(bytes.size() / 36);  // a row of ours takes 36 to 40 bytes
  stats::PrefaultForWriting(history.rows.data(), history.rows.capacity() * sizeof(GameRow));
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  bool first = true;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool header = first && line == kHeader;
    first = false;
    if (header || line.empty()) continue;
    if (std::optional<GameRow> row = ParseRow(line))
      history.rows.push_back(*row);
    else
      ++history.skipped;
  }
  return history;
}

History ReadHistory(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) return {};
  return ParseHistory(stats::ReadFileBytes(path, kMaxHistoryBytes));
}

}  // namespace kn::history
