// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/key_map.h"

namespace kn::ui::win32 {
namespace {

constexpr struct {
  WPARAM code;
  Key key;
} kNamedKeys[] = {{VK_UP, Key::kUp},       {VK_DOWN, Key::kDown},    {VK_LEFT, Key::kLeft},
                  {VK_RIGHT, Key::kRight}, {VK_SPACE, Key::kSpace},  {VK_RETURN, Key::kEnter},
                  {VK_TAB, Key::kTab},     {VK_ESCAPE, Key::kEscape}};

bool Held(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

KeyPress KeyOf(WPARAM key, LPARAM flags, unsigned modifiers) {
  // Bit 30: the key was down already, and this is the keyboard's repeat.
  KeyPress press{Key::kOther, 0, modifiers, (flags & (1 << 30)) != 0};
  if (key >= '0' && key <= '9') {
    press.key = Key::kDigit;
    press.number = static_cast<int>(key - '0');
  } else if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
    press.key = Key::kKeypadDigit;
    press.number = static_cast<int>(key - VK_NUMPAD0);
  } else if (key >= 'A' && key <= 'Z') {
    press.key = Key::kLetter;
    press.number = static_cast<int>(key);
  } else if (key >= VK_F1 && key <= VK_F24) {
    press.key = Key::kFunction;
    press.number = static_cast<int>(key - VK_F1) + 1;
  }
  for (const auto& named : kNamedKeys)
    if (key == named.code) press.key = named.key;
  return press;
}

unsigned HeldModifiers() {
  return (Held(VK_CONTROL) ? kCtrl : 0u) | (Held(VK_SHIFT) ? kShift : 0u) |
         (Held(VK_MENU) ? kAlt : 0u);
}

}  // namespace kn::ui::win32
