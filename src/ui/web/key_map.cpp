// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/key_map.h"

#include <charconv>

namespace kn::ui::web {
namespace {

constexpr struct {
  std::string_view code;
  Key key;
} kNamedKeys[] = {
    {"ArrowUp", Key::kUp},        {"ArrowDown", Key::kDown}, {"ArrowLeft", Key::kLeft},
    {"ArrowRight", Key::kRight},  {"Space", Key::kSpace},    {"Enter", Key::kEnter},
    {"NumpadEnter", Key::kEnter}, {"Tab", Key::kTab},        {"Escape", Key::kEscape}};

// The number after a prefix ("Digit5", "F12"), or -1.
int NumberAfter(std::string_view code, std::string_view prefix) {
  if (!code.starts_with(prefix) || code.size() == prefix.size()) return -1;
  const std::string_view digits = code.substr(prefix.size());
  int number = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc{} && end == digits.data() + digits.size() ? number : -1;
}

}  // namespace

KeyPress KeyOf(std::string_view code, unsigned modifiers, bool repeat) {
  KeyPress press{Key::kOther, 0, modifiers, repeat};
  if (const int digit = NumberAfter(code, "Digit"); digit >= 0 && digit <= 9) {
    press.key = Key::kDigit;
    press.number = digit;
  } else if (const int pad = NumberAfter(code, "Numpad"); pad >= 0 && pad <= 9) {
    press.key = Key::kKeypadDigit;
    press.number = pad;
  } else if (const int function = NumberAfter(code, "F"); function >= 1 && function <= 24) {
    press.key = Key::kFunction;
    press.number = function;
  } else if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    press.key = Key::kLetter;
    press.number = code[3];
  }
  for (const auto& named : kNamedKeys)
    if (code == named.code) press.key = named.key;
  return press;
}

}  // namespace kn::ui::web
