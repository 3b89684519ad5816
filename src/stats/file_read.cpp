// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/file_read.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <utility>

#include "stats/file_errors.h"

namespace kn::stats {
namespace {

class ReadOnlyFile {
 public:
  // Without O_NONBLOCK, opening a pipe would wait for a writer forever; a regular file reads
  // the same either way.
  explicit ReadOnlyFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(ReadOnlyFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  ReadOnlyFile& operator=(ReadOnlyFile&&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

FileOpenError Refused(const std::string& path, const std::string& cause) {
  return FileOpenError("Не удаётся открыть файл " + QuotedPath(path) + ": " + cause + ".");
}

// Opens a regular file for reading; status gets its state. Throws FileOpenError.
ReadOnlyFile OpenRegularFile(const std::string& path, struct stat& status) {
  ReadOnlyFile file(path);
  if (file.Fd() < 0) {
    // A socket, say, cannot be opened at all: its kind says more than the error.
    const int error = errno;
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      throw Refused(path, KindOf(status.st_mode));
    throw Refused(path, CauseOf(error));
  }
  if (::fstat(file.Fd(), &status) != 0) throw Refused(path, CauseOf(errno));
  if (!S_ISREG(status.st_mode)) throw Refused(path, KindOf(status.st_mode));
  return file;
}

// One read, retried when a signal cuts it short.
std::size_t ReadSome(const std::string& path, int fd, char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw Refused(path, CauseOf(errno));
  }
}

}  // namespace

std::string ReadStatsFileBytes(const std::string& path) {
  return ReadFileBytes(path, kMaxStatsFileBytes);
}

std::string ReadFileBytes(const std::string& path, std::size_t max_bytes) {
  auto refused = [&](const std::string& cause) { return Refused(path, cause); };
  struct stat status {};
  const ReadOnlyFile file = OpenRegularFile(path, status);
  const std::string too_large = "файл больше " + std::to_string(max_bytes >> 20) + " МиБ";
  if (static_cast<std::size_t>(status.st_size) > max_bytes) throw refused(too_large);

  // The size can change under us (or be 0, as for files of /proc): the read is bounded on
  // its own, the buffer growing up to one byte past the limit.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  PrefaultForWriting(bytes.data(), bytes.capacity());
  bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > max_bytes) throw refused(too_large);
      bytes.resize(std::min(2 * done + 4096, max_bytes + 1));
    }
    const std::size_t n = ReadSome(path, file.Fd(), bytes.data() + done, bytes.size() - done);
    if (n == 0) break;
    done += n;
  }
  bytes.resize(done);
  return bytes;
}

void ReadFileInPieces(const std::string& path, const std::function<void(std::uint64_t)>& size_hint,
                      const std::function<void(std::string_view)>& take) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  struct stat status {};
  const ReadOnlyFile file = OpenRegularFile(path, status);
  size_hint(static_cast<std::uint64_t>(status.st_size));
  const std::unique_ptr<char[]> piece(new char[kPiece]);
  while (const std::size_t n = ReadSome(path, file.Fd(), piece.get(), kPiece))
    take(std::string_view(piece.get(), n));
}

void PrefaultForWriting(void* data, std::size_t size) {
  if (size < (std::size_t{1} << 20)) return;  // a statistics file is never worth it
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
  ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace kn::stats
