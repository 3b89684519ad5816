// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/typed_file_name.h"

#include <string_view>

namespace kn::ui {
namespace {

constexpr std::string_view kForbidden = "\"<>|*?";

// The UTF-16 code units of UTF-8 text: one for each letter, two for one beyond the first plane.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

std::string RefusalOfCharacters(const std::string& typed) {
  if (typed.find_first_of(kForbidden) == std::string::npos) return {};
  return "Имя «" + typed + "» не подходит: в имени файла не может быть знаков \" < > | * ?";
}

std::string RefusalOfLength(const std::string& typed, const std::string& folder,
                            const std::string& default_ext, std::size_t longest) {
  const std::string_view name = std::string_view(typed).substr(typed.find_last_of("\\/") + 1);
  const bool own_path =
      typed.starts_with('\\') || typed.starts_with('/') || (typed.size() > 1 && typed[1] == ':');
  std::size_t length = Utf16Length(typed);
  if (!own_path) length += Utf16Length(folder) + 1;
  if (!default_ext.empty() && name.find('.') == std::string_view::npos)
    length += 1 + Utf16Length(default_ext);
  if (length <= longest) return {};
  return "Имя «" + typed + "» слишком длинное: путь к файлу длиннее " + std::to_string(longest) +
         " знаков. Выберите имя короче или папку ближе к корню диска.";
}

}  // namespace kn::ui
