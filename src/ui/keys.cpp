// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys.h"

#include <charconv>

namespace kn::ui {
namespace {

constexpr struct {
  std::string_view name;
  Modifier flag;
} kModifierNames[] = {{"Ctrl", kCtrl}, {"Shift", kShift}, {"Alt", kAlt}};

// A key's own name: a letter or a digit is itself, F1 to F24 count on.
std::optional<KeyPress> NamedKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Letter(name[0]);
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Digit(name[0] - '0');
  if (name.size() >= 2 && name[0] == 'F') {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 24)
      return KeyPress{Key::kFunction, number};
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyPress> ParseShortcut(std::string_view text) {
  unsigned modifiers = kNoModifier;
  while (true) {
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    const std::string_view modifier = text.substr(0, plus);
    bool known = false;
    for (const auto& [name, flag] : kModifierNames)
      if (modifier == name) {
        modifiers |= flag;
        known = true;
      }
    if (!known) return std::nullopt;
    text.remove_prefix(plus + 1);
  }
  std::optional<KeyPress> key = NamedKey(text);
  if (key) key->modifiers = modifiers;
  return key;
}

}  // namespace kn::ui
