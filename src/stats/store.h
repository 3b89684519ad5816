// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/value_list.h"

namespace kn::stats {

// The statistics store: the lines of the hidden value list, read by row and written by key.
class Store {
 public:
  explicit Store(ui::ValueList& setup) : setup_(setup) {}

  // Takes the file's lines only when the whole file holds the statistics layout; a file
  // that cannot be read or is refused leaves the store as it was.
  void LoadFile(const std::string& path);
  // What LoadFile would take, leaving the store as it is.
  static std::vector<std::string> ReadLines(const std::string& path);
  // The same of a file's bytes read already; path names it in messages.
  static std::vector<std::string> LinesOf(std::string_view bytes, const std::string& path);
  void SetLines(std::vector<std::string> lines) { setup_.Lines() = std::move(lines); }
  // Replaces the file whole (see ReplaceFile).
  void SaveFile(const std::string& path) const;
  // Empty text on an empty store; fails past the end of a non-empty one.
  std::string RowValue(int row) const;
  // Rewrites the first line with that key in place, spelled as given, or appends one.
  void PutValue(std::string_view key, std::string_view value);
  // Our header lines and every key at its reset value.
  void MakeFresh();

  const std::vector<std::string>& Lines() const { return setup_.Lines(); }

 private:
  ui::ValueList& setup_;
};

}  // namespace kn::stats
