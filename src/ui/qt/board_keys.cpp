// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/board_keys.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include "ui/controls.h"
#include "ui/qt/control_widget.h"

namespace kn::ui::qt {
namespace {

// Turns key presses into moves and focus changes on a grid of widgets. Digit shortcuts, made for
// the whole window, lead to Play, which focuses the widget of the place and activates it. Arrow
// keys arrive through an event filter on the grid's widgets and only move the focus, by the row
// and column offsets in kArrows.
struct Step {
  int key;
  int rows;
  int columns;
};
constexpr Step kArrows[] = {
    {Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}, {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}};

}  // namespace

BoardKeys::BoardKeys(QWidget* window, const KeyGrid& grid, WidgetOf widget_of)
    : QObject(window), grid_(grid), widget_of_(std::move(widget_of)) {
  for (int digit = 1; digit <= KeyGrid::kSide * KeyGrid::kSide; ++digit) {
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    auto* top_row = new QShortcut(QKeySequence(key), window);
    connect(top_row, &QShortcut::activated, [this, digit] { Play(grid_.ForDigit(digit)); });
    // Qt marks keypad keys with KeypadModifier, so the same digit makes a separate shortcut here
    // and can mean another place.
    auto* keypad = new QShortcut(QKeySequence(Qt::KeypadModifier | key), window);
    connect(keypad, &QShortcut::activated, [this, digit] { Play(grid_.ForKeypadDigit(digit)); });
  }
  for (Control* place : grid_.Controls()) widget_of_(*place)->installEventFilter(this);
}

void BoardKeys::Play(Control* place) {
  QWidget* widget = widget_of_(*place);
  // The focus follows the key, so that the arrows go on from the place just played.
  widget->setFocus(Qt::ShortcutFocusReason);
  if (auto* control = dynamic_cast<ControlWidget*>(widget)) control->Activate();
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  for (const Step& step : kArrows) {
    if (key->key() != step.key) continue;
    const auto* widget = static_cast<QWidget*>(watched);
    // Step must return a place for every move, also at the grid's edge, as its result is
    // dereferenced.
    for (Control* place : grid_.Controls())
      if (widget_of_(*place) == widget)
        widget_of_(*grid_.Step(*place, step.rows, step.columns))->setFocus(Qt::TabFocusReason);
    // An arrow ends here, so the widget does not handle it too; other keys return false and go on
    // to it.
    return true;
  }
  return false;
}

}  // namespace kn::ui::qt
