// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/shortcut_keys.h"

#include <charconv>

namespace kn::ui::win32 {
namespace {

constexpr struct {
  std::string_view name;
  BYTE flag;
} kModifiers[] = {{"Ctrl", FCONTROL}, {"Shift", FSHIFT}, {"Alt", FALT}};

// The virtual key of a key's name: a letter or a digit is its own code, F1 to F24 count on.
std::optional<WORD> VirtualKey(std::string_view name) {
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return static_cast<WORD>(name[0]);
  if (name.size() >= 2 && name[0] == 'F') {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 24)
      return static_cast<WORD>(VK_F1 + number - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ACCEL> AccelFor(std::string_view shortcut, WORD cmd) {
  ACCEL accel{FVIRTKEY, 0, cmd};
  while (true) {
    const std::size_t plus = shortcut.find('+');
    if (plus == std::string_view::npos || plus + 1 == shortcut.size()) break;
    const std::string_view modifier = shortcut.substr(0, plus);
    bool known = false;
    for (const auto& [name, flag] : kModifiers)
      if (modifier == name) {
        accel.fVirt |= flag;
        known = true;
      }
    if (!known) return std::nullopt;
    shortcut.remove_prefix(plus + 1);
  }
  const std::optional<WORD> key = VirtualKey(shortcut);
  if (!key) return std::nullopt;
  accel.key = *key;
  return accel;
}

}  // namespace kn::ui::win32
