// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
  // The history read, once the last piece is taken.
  History Finish();

 private:
  void Keep(std::string_view piece);
  void EndLine(std::string_view line);
  void Add(const GameRow& row);

  History history_;
  std::string partial_;
  bool overlong_ = false;
  bool first_ = true;
};

}  // namespace kn::history
