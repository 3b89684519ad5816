// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/key_map.h"

#include <QKeyEvent>

namespace kn::ui::qt {
namespace {

constexpr struct {
  int code;
  Key key;
} kNamedKeys[] = {{Qt::Key_Up, Key::kUp},       {Qt::Key_Down, Key::kDown},
                  {Qt::Key_Left, Key::kLeft},   {Qt::Key_Right, Key::kRight},
                  {Qt::Key_Space, Key::kSpace}, {Qt::Key_Return, Key::kEnter},
                  {Qt::Key_Enter, Key::kEnter}, {Qt::Key_Tab, Key::kTab},
                  {Qt::Key_Backtab, Key::kTab}, {Qt::Key_Escape, Key::kEscape}};

}  // namespace

KeyPress KeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  KeyPress press{Key::kOther, 0, kNoModifier, event.isAutoRepeat()};
  if (held & Qt::ControlModifier) press.modifiers |= kCtrl;
  if (held & Qt::ShiftModifier) press.modifiers |= kShift;
  if (held & Qt::AltModifier) press.modifiers |= kAlt;
  const int key = event.key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // The keypad's digits come as the same keys, with the keypad's flag.
    press.key = held & Qt::KeypadModifier ? Key::kKeypadDigit : Key::kDigit;
    press.number = key - Qt::Key_0;
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    press.key = Key::kLetter;
    press.number = 'A' + (key - Qt::Key_A);
  } else if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    press.key = Key::kFunction;
    press.number = key - Qt::Key_F1 + 1;
  }
  for (const auto& named : kNamedKeys)
    if (key == named.code) press.key = named.key;
  // Shift+Tab comes as a key of its own, Shift held or not.
  if (key == Qt::Key_Backtab) press.modifiers |= kShift;
  return press;
}

}  // namespace kn::ui::qt
