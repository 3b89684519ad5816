// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/keyboard_play.h"

#include <algorithm>

namespace kn::ui::win32 {
namespace {

constexpr struct {
  WPARAM key;
  int rows;
  int columns;
} kArrows[] = {{VK_UP, -1, 0}, {VK_DOWN, 1, 0}, {VK_LEFT, 0, -1}, {VK_RIGHT, 0, 1}};

bool Held(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

void CollectTabStops(const Container& container, std::vector<Control*>& stops) {
  const auto* notebook = dynamic_cast<const TabbedNotebook*>(&container);
  int index = 0;
  for (Control* child : container.Children()) {
    if (notebook != nullptr && index++ != notebook->PageIndex()) continue;
    if (!child->Shown()) continue;
    // A notebook is a stop at its tabs, before the stops of the page it shows.
    if (dynamic_cast<SpeedButton*>(child) != nullptr || dynamic_cast<Panel*>(child) != nullptr ||
        dynamic_cast<TabbedNotebook*>(child) != nullptr || child->TabStop())
      stops.push_back(child);
    if (const auto* inner = dynamic_cast<const Container*>(child)) CollectTabStops(*inner, stops);
  }
}

}  // namespace

KeyboardPlay::KeyboardPlay(Form& form, Dispatcher& dispatcher)
    : form_(form), dispatcher_(dispatcher) {
  // The first stop has the focus from the start, as a window's first button would.
  const std::vector<Control*> stops = TabOrder(form_);
  if (!stops.empty()) focused_ = stops.front();
}

std::vector<Control*> KeyboardPlay::TabOrder(const Form& form) {
  std::vector<Control*> stops;
  CollectTabStops(form, stops);
  return stops;
}

bool KeyboardPlay::KeyDown(WPARAM key, LPARAM flags) {
  const bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT);
  if (key == VK_TAB && !ctrl) {
    Tab(shift);
    return true;
  }
  if (ctrl || shift) return false;  // Alt comes as WM_SYSKEYDOWN, never here
  if (auto* notebook = dynamic_cast<TabbedNotebook*>(focused_);
      notebook != nullptr && (key == VK_LEFT || key == VK_RIGHT)) {
    TurnPage(*notebook, key == VK_LEFT ? -1 : 1);
    return true;
  }
  if (key == VK_SPACE || key == VK_RETURN) {
    // Held down, they do not repeat (bit 30: the key was down already).
    if (focused_ != nullptr && (flags & (1 << 30)) == 0) Play(focused_);
    return focused_ != nullptr;
  }
  const KeyGrid* grid = form_.GetKeyGrid();
  if (grid == nullptr) return false;
  if (key >= '1' && key <= '9') {
    Play(grid->ForDigit(static_cast<int>(key - '0')));
    return true;
  }
  if (key >= VK_NUMPAD1 && key <= VK_NUMPAD9) {
    Play(grid->ForKeypadDigit(static_cast<int>(key - VK_NUMPAD0)));
    return true;
  }
  for (const auto& arrow : kArrows) {
    if (key != arrow.key || focused_ == nullptr) continue;
    Control* next = grid->Step(*focused_, arrow.rows, arrow.columns);
    if (next == nullptr) return false;  // the focus is off the grid
    MoveFocus(next);
    return true;
  }
  return false;
}

const Control* KeyboardPlay::Focused() const {
  if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(focused_))
    return notebook->Children().at(static_cast<std::size_t>(notebook->PageIndex()));
  return focused_;
}

void KeyboardPlay::Pressed(Control* control) {
  if (control == nullptr) return;
  const std::vector<Control*> stops = TabOrder(form_);
  if (std::find(stops.begin(), stops.end(), control) != stops.end()) focused_ = control;
}

void KeyboardPlay::MoveFocus(Control* control) {
  focused_ = control;
  keyboard_used_ = true;
}

// The focus follows the key, so that the arrows go on from the place just played.
void KeyboardPlay::Play(Control* place) {
  MoveFocus(place);
  dispatcher_.Dispatch([place] { place->Click(); });
}

// The next or the previous tab's page, through the model; the first and the last tab go no
// further, as a notebook's tabs do.
void KeyboardPlay::TurnPage(TabbedNotebook& notebook, int step) {
  keyboard_used_ = true;
  const int page = notebook.PageIndex() + step;
  if (page < 0 || page >= static_cast<int>(notebook.Children().size())) return;
  dispatcher_.Dispatch([&notebook, page] { notebook.SetPageIndex(page); });
}

void KeyboardPlay::Tab(bool backwards) {
  const std::vector<Control*> stops = TabOrder(form_);
  if (stops.empty()) return;
  const auto size = static_cast<std::ptrdiff_t>(stops.size());
  const auto at = std::find(stops.begin(), stops.end(), focused_) - stops.begin();
  // From a focus that left the order (hidden, moved out of view), Tab starts at either end.
  std::ptrdiff_t next = at == size ? (backwards ? size - 1 : 0) : at + (backwards ? -1 : 1);
  MoveFocus(stops[static_cast<std::size_t>((next + size) % size)]);
}

}  // namespace kn::ui::win32
