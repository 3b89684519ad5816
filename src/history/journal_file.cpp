// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/journal_file.h"

#include <charconv>

namespace kn::history {
namespace {

constexpr std::string_view kFirstLine = "krestiki-noliki journal 1";
constexpr std::string_view kHistorySize = "history-size=";
constexpr std::string_view kRow = "row=";
constexpr std::string_view kStatistics = "statistics=";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kLineEnd = "\r\n";

// Reads the journal line by line; the statistics come as a count of bytes and the bytes.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::optional<std::string_view> Line() {
    const std::size_t end = rest_.find(kLineEnd);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + kLineEnd.size());
    return line;
  }
  std::optional<std::string_view> Bytes(std::uint64_t count) {
    if (count > rest_.size()) return std::nullopt;
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<std::uint64_t> NumberAfter(std::string_view line, std::string_view name) {
  if (!line.starts_with(name)) return std::nullopt;
  line.remove_prefix(name.size());
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (line.empty() || error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatJournal(const Journal& journal) {
  std::string bytes(kFirstLine);
  bytes.append(kLineEnd).append(kHistorySize).append(std::to_string(journal.history_size));
  bytes.append(kLineEnd);
  for (const GameRow& row : journal.rows) bytes.append(kRow).append(FormatRow(row));
  if (journal.statistics) {
    bytes.append(kStatistics).append(std::to_string(journal.statistics->size())).append(kLineEnd);
    bytes.append(*journal.statistics).append(kLineEnd);
  }
  return bytes.append(kLastLine).append(kLineEnd);
}

std::optional<Journal> ParseJournal(std::string_view bytes) {
  Reader reader(bytes);
  if (reader.Line() != kFirstLine) return std::nullopt;
  Journal journal;
  const std::optional<std::string_view> size = reader.Line();
  const std::optional<std::uint64_t> history_size =
      size ? NumberAfter(*size, kHistorySize) : std::nullopt;
  if (!history_size) return std::nullopt;
  journal.history_size = *history_size;
  for (std::optional<std::string_view> line = reader.Line(); line; line = reader.Line()) {
    if (line->starts_with(kRow)) {
      const std::optional<GameRow> row = ParseRow(line->substr(kRow.size()));
      if (!row || journal.statistics) return std::nullopt;
      journal.rows.push_back(*row);
    } else if (const std::optional<std::uint64_t> count = NumberAfter(*line, kStatistics)) {
      const std::optional<std::string_view> statistics = reader.Bytes(*count);
      if (!statistics || journal.statistics || reader.Line() != std::string_view())
        return std::nullopt;
      journal.statistics.emplace(*statistics);
    } else {
      if (*line != kLastLine || !reader.AtEnd()) return std::nullopt;
      return journal;
    }
  }
  return std::nullopt;
}

}  // namespace kn::history
