// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_read.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "files/file_errors.h"
#include "files/system_files.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

FileOpenError Refused(const std::string& path, const std::string& cause) {
  return FileOpenError("Не удаётся открыть файл " + QuotedPath(path) + ": " + cause + ".");
}

// Opens a regular file for reading; state gets its state. Throws FileOpenError.
os::OpenFile OpenRegularFile(const std::string& path, os::FileState& state) {
  const std::filesystem::path name = ui::PathFromUtf8(path);
  std::error_code error;
  os::OpenFile file = os::OpenForReading(name, error);
  if (error) {
    // A socket, say, cannot be opened at all: its kind says more than the error.
    std::error_code unknown;
    state = os::StateOf(name, unknown);
    if (!unknown && state.kind != os::FileKind::kRegular) throw Refused(path, KindOf(state.kind));
    throw Refused(path, CauseOf(error));
  }
  state = os::StateOf(file, error);
  if (error) throw Refused(path, CauseOf(error));
  if (state.kind != os::FileKind::kRegular) throw Refused(path, KindOf(state.kind));
  return file;
}

std::size_t ReadSome(const std::string& path, os::OpenFile& file, char* into, std::size_t size) {
  std::error_code error;
  const std::size_t n = os::ReadSome(file, into, size, error);
  if (error) throw Refused(path, CauseOf(error));
  return n;
}

std::size_t ReadAt(const std::string& path, os::OpenFile& file, std::uint64_t offset, char* into,
                   std::size_t size) {
  std::error_code error;
  const std::size_t n = os::ReadAt(file, offset, into, size, error);
  if (error) throw Refused(path, CauseOf(error));
  return n;
}

}  // namespace

std::string ReadStatsFileBytes(const std::string& path) {
  return ReadFileBytes(path, kMaxStatsFileBytes);
}

std::string ReadFileBytes(const std::string& path, std::size_t max_bytes) {
  auto refused = [&](const std::string& cause) { return Refused(path, cause); };
  os::FileState state;
  os::OpenFile file = OpenRegularFile(path, state);
  const std::string too_large = "файл больше " + std::to_string(max_bytes >> 20) + " МиБ";
  if (state.size > max_bytes) throw refused(too_large);

  // The size can change under us (or be 0, as for files of /proc): the read is bounded on
  // its own, the buffer growing up to one byte past the limit.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(state.size) + 1);
  PrefaultForWriting(bytes.data(), bytes.capacity());
  bytes.resize(static_cast<std::size_t>(state.size) + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > max_bytes) throw refused(too_large);
      bytes.resize(std::min(2 * done + 4096, max_bytes + 1));
    }
    const std::size_t n = ReadSome(path, file, bytes.data() + done, bytes.size() - done);
    if (n == 0) break;
    done += n;
  }
  bytes.resize(done);
  return bytes;
}

void ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take,
                      const std::function<void(std::uint64_t)>& take_zeros) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  os::FileState state;
  os::OpenFile file = OpenRegularFile(path, state);
  const std::unique_ptr<char[]> piece(new char[kPiece]);
  for (std::uint64_t offset = 0;;) {
    const os::DataRun data = os::DataFrom(file, offset);
    if (data.begin > offset) take_zeros(data.begin - offset);
    for (offset = data.begin; offset < data.end;) {
      const auto size =
          static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, data.end - offset));
      const std::size_t n = ReadAt(path, file, offset, piece.get(), size);
      if (n == 0) return;
      take(std::string_view(piece.get(), n));
      offset += n;
    }
  }
}

void PrefaultForWriting(void* data, std::size_t size) {
  if (size < (std::size_t{1} << 20)) return;  // a statistics file is never worth it
  os::PrefaultPages(data, size);
}

}  // namespace kn::stats
