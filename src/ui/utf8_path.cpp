// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/utf8_path.h"

#include <climits>

namespace kn::ui {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::u8string(text.begin(), text.end());
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ShownFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
  constexpr std::size_t kLongestPath = 260;  // MAX_PATH
#else
  constexpr std::size_t kLongestPath = PATH_MAX;
#endif
  if (folder.native().size() < kLongestPath) return Utf8FromPath(folder);
  std::filesystem::path normal = folder.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();
  return Utf8FromPath((std::filesystem::path(u8"…") / normal.filename()).make_preferred());
}

}  // namespace kn::ui
