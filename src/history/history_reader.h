// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "history/history_file.h"

namespace kn::history {

// The rows of a history's bytes, handed in pieces of any size as a file is read: a line may
// end in the next piece. Lines end at CR, LF or CR LF. The header line and empty lines are no
// games; every other line that does not parse is counted as skipped. A line too long for a
// row is not kept while it lasts, only counted, so memory follows the rows alone.
class HistoryReader {
 public:
  void Take(std::string_view bytes);
  // As many NUL bytes as a hole of a sparse file holds, read as Take reads them, never made.
  void TakeZeros(std::uint64_t count);
  // The history read, once the last piece is taken.
  History Finish();

 private:
  void Keep(std::string_view piece);
  bool Fits(std::uint64_t more);
  void EndLine(std::string_view line);
  void Add(const GameRow& row);

  History history_;
  std::string partial_;
  bool overlong_ = false;
  bool first_ = true;
};

}  // namespace kn::history
