// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace kn::ui {

// The keys the game answers, whatever keyboard or system they come from: a skin names each
// native key it gets as one of these, and the model decides what it does.
enum class Key {
  kOther,        // a key the game has no use for
  kDigit,        // the row of digits above the letters; number says which
  kKeypadDigit,  // the numeric keypad's digits
  kLetter,       // number holds the capital letter's code
  kFunction,     // F1 to F24 by number
  kUp,
  kDown,
  kLeft,
  kRight,
  kSpace,
  kEnter,  // either Enter, the keypad's too
  kTab,
  kEscape,
};

// Modifier bits of a key press.
enum Modifier : unsigned { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

struct KeyPress {
  Key key = Key::kOther;
  int number = 0;
  unsigned modifiers = kNoModifier;
  // Held down and sent again by the keyboard's repeat.
  bool repeat = false;
  // The same key and modifiers, held or not.
  bool SameChord(const KeyPress& other) const {
    return key == other.key && number == other.number && modifiers == other.modifiers;
  }
};

inline KeyPress Digit(int digit, unsigned modifiers = kNoModifier) {
  return {Key::kDigit, digit, modifiers};
}
inline KeyPress Letter(char capital, unsigned modifiers = kNoModifier) {
  return {Key::kLetter, capital, modifiers};
}

// The chord a menu item's key names in portable text ("Ctrl+Shift+S", "F1", "Ctrl+N"); nothing
// for a text that names no key.
std::optional<KeyPress> ParseShortcut(std::string_view text);

}  // namespace kn::ui
