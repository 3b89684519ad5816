// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/store.h"

#include <new>

#include "files/file_read.h"
#include "files/file_write.h"
#include "stats/stats_file.h"
#include "ui/error.h"

namespace kn::stats {

void Store::LoadFile(const std::string& path) {
  SetLines(ReadLines(path));
}

std::vector<std::string> Store::ReadLines(const std::string& path) {
  return LinesOf(ReadStatsFileBytes(path), path);
}

std::vector<std::string> Store::LinesOf(std::string_view bytes, const std::string& path) {
  try {
    std::vector<std::string> lines = SplitLines(bytes);
    CheckLayout(lines, path);
    return lines;
  } catch (const std::bad_alloc&) {
    // Out of memory is one more reason to refuse a file, not to end the game.
    throw LayoutError("Файл " + QuotedPath(path) + " не загружен: недостаточно памяти.");
  }
}

void Store::SaveFile(const std::string& path) const {
  ReplaceFile(path, JoinLines(setup_.Lines()));
}

std::string Store::RowValue(int row) const {
  const auto& lines = setup_.Lines();
  if (lines.empty()) return {};
  if (row < 1 || row > static_cast<int>(lines.size()))
    throw ui::Error("Индекс списка вне допустимого диапазона (" + std::to_string(row) + ").");
  return std::string(ValueOf(lines[row - 1]));
}

void Store::PutValue(std::string_view key, std::string_view value) {
  std::string line = std::string(key) + "=" + std::string(value);
  for (std::string& existing : setup_.Lines()) {
    if (SameKey(NameOf(existing), key)) {
      existing = std::move(line);
      return;
    }
  }
  setup_.Lines().push_back(std::move(line));
}

void Store::MakeFresh() {
  setup_.Lines() = FreshLines();
}

}  // namespace kn::stats
