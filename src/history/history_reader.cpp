// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_reader.h"

#include <algorithm>
#include <utility>

#include "files/file_read.h"

namespace kn::history {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void HistoryReader::Take(std::string_view bytes) {
  // CR and LF are looked for apart (memchr), the next LF once for all the CRs before it, so
  // that a line of any length passes at memory speed: a sparse file is one of gigabytes.
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t lf = bytes.find('\n');
  for (std::size_t start = 0;;) {
    if (lf != npos && lf < start) lf = bytes.find('\n', start);
    const std::size_t end = std::min(bytes.substr(0, lf).find('\r', start), lf);
    const std::string_view piece = bytes.substr(start, end - start);
    if (end == npos) {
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
    start = end + 1;
  }
}

History HistoryReader::Finish() {
  if (!partial_.empty() || overlong_) EndLine(partial_);
  return std::move(history_);
}

// No line ends among them: the zeros go on the line in hand, as Take keeps a piece without one.
void HistoryReader::TakeZeros(std::uint64_t count) {
  if (Fits(count)) partial_.append(static_cast<std::size_t>(count), '\0');
}

void HistoryReader::Keep(std::string_view piece) {
  if (Fits(piece.size())) partial_.append(piece);
}

// Whether more bytes still make a line short enough to keep; once not, the line is overlong,
// and nothing of it is kept.
bool HistoryReader::Fits(std::uint64_t more) {
  if (overlong_ || more == 0) return false;
  // The first line may carry a byte order mark before the longest row.
  const std::size_t most = kMaxRowBytes + (first_ ? kByteOrderMark.size() : 0);
  overlong_ = more > most - partial_.size();
  if (overlong_) partial_.clear();
  return !overlong_;
}

void HistoryReader::EndLine(std::string_view line) {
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
    Add(*row);
  else
    ++history_.skipped;
}

// Room is made for the rows read, never for what the file's size might hold (a sparse file
// of gigabytes holds none): doubled when full, its pages made at once.
void HistoryReader::Add(const GameRow& row) {
  std::vector<GameRow>& rows = history_.rows;
  if (rows.size() == rows.capacity()) {
    rows.reserve(std::max<std::size_t>(2 * rows.capacity(), 1024));
    stats::PrefaultForWriting(rows.data() + rows.size(),
                              (rows.capacity() - rows.size()) * sizeof(GameRow));
  }
  rows.push_back(row);
}

}  // namespace kn::history
