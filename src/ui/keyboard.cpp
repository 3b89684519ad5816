// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard.h"

#include <algorithm>

#include "ui/charts.h"
#include "ui/input_controls.h"

namespace kn::ui {
namespace {

constexpr struct {
  Key key;
  int rows;
  int columns;
} kArrows[] = {{Key::kUp, -1, 0}, {Key::kDown, 1, 0}, {Key::kLeft, 0, -1}, {Key::kRight, 0, 1}};

void CollectTabStops(const Container& container, std::vector<Control*>& stops) {
  const auto* notebook = dynamic_cast<const TabbedNotebook*>(&container);
  int index = 0;
  for (Control* child : container.Children()) {
    if (notebook != nullptr && index++ != notebook->PageIndex()) continue;
    if (!child->Shown()) continue;
    if (Keyboard::TakesFocus(*child)) stops.push_back(child);
    if (const auto* inner = dynamic_cast<const Container*>(child)) CollectTabStops(*inner, stops);
  }
}

// The item a chord chooses, among an item's own and those of its submenus.
MenuItem* ItemOfChord(const MenuItem& menu, const KeyPress& key) {
  for (MenuItem* item : menu.Items()) {
    if (const auto chord = ParseShortcut(item->ShortCut()); chord && chord->SameChord(key))
      return item;
    if (MenuItem* inner = ItemOfChord(*item, key)) return inner;
  }
  return nullptr;
}

// Whether an item can be chosen now: it and every menu it lies in are enabled.
bool Choosable(const MenuItem& menu, const MenuItem& item) {
  for (const MenuItem* inner : menu.Items())
    if (inner == &item || Choosable(*inner, item)) return inner->Enabled();
  return false;
}

}  // namespace

Keyboard::Keyboard(Form& form, Dispatcher& dispatcher) : form_(form), dispatcher_(dispatcher) {
  // The first stop has the focus from the start, as a window's first button would.
  const std::vector<Control*> stops = TabOrder(form_);
  if (!stops.empty()) focused_ = stops.front();
}

bool Keyboard::Pressable(const Control& control) {
  return dynamic_cast<const SpeedButton*>(&control) != nullptr ||
         dynamic_cast<const Panel*>(&control) != nullptr ||
         dynamic_cast<const Button*>(&control) != nullptr;
}

bool Keyboard::TakesFocus(const Control& control) {
  return Pressable(control) || control.TabStop() ||
         dynamic_cast<const TabbedNotebook*>(&control) != nullptr ||
         dynamic_cast<const ComboBox*>(&control) != nullptr ||
         dynamic_cast<const Grid*>(&control) != nullptr ||
         dynamic_cast<const BarChart*>(&control) != nullptr ||
         dynamic_cast<const PointChart*>(&control) != nullptr;
}

std::vector<Control*> Keyboard::TabOrder(const Form& form) {
  std::vector<Control*> stops;
  CollectTabStops(form, stops);
  return stops;
}

KeyOutcome Keyboard::KeyDown(const KeyPress& key) {
  // The box open over the window has the keys, its shortcuts and Escape too.
  if (form_.Blocked()) return KeyOutcome::kTaken;
  if (Shortcut(key)) return KeyOutcome::kTaken;
  const bool plain = key.modifiers == kNoModifier;
  if (key.key == Key::kTab && (key.modifiers & ~kShift) == 0) {
    Tab((key.modifiers & kShift) != 0);
    return KeyOutcome::kTaken;
  }
  if (key.key == Key::kFunction && key.number == 10 && plain && !form_.MainMenu().Items().empty())
    return KeyOutcome::kOpenMenu;
  if (key.key == Key::kEscape && plain && form_.EscapeHides()) {
    dispatcher_.Dispatch([this] { form_.SetVisible(false); });
    return KeyOutcome::kTaken;
  }
  if (!plain) return KeyOutcome::kNotMine;
  auto* notebook = dynamic_cast<TabbedNotebook*>(focused_);
  if (notebook != nullptr && (key.key == Key::kLeft || key.key == Key::kRight)) {
    TurnPage(*notebook, key.key == Key::kLeft ? -1 : 1);
    return KeyOutcome::kTaken;
  }
  if ((key.key == Key::kSpace || key.key == Key::kEnter) && focused_ != nullptr &&
      Pressable(*focused_)) {
    // Held down, they do not repeat.
    if (!key.repeat) Play(focused_);
    return KeyOutcome::kTaken;
  }
  return Board(key) ? KeyOutcome::kTaken : KeyOutcome::kNotMine;
}

// A menu's key chooses its item wherever the focus is, while the item could be chosen.
bool Keyboard::Shortcut(const KeyPress& key) {
  MenuItem* item = ItemOfChord(form_.MainMenu(), key);
  if (item == nullptr) return false;
  if (Choosable(form_.MainMenu(), *item) && item->OnClick) dispatcher_.Dispatch(item->OnClick);
  return true;
}

bool Keyboard::Board(const KeyPress& key) {
  const KeyGrid* grid = form_.GetKeyGrid();
  if (grid == nullptr) return false;
  if (key.key == Key::kDigit || key.key == Key::kKeypadDigit) {
    Control* place =
        key.key == Key::kDigit ? grid->ForDigit(key.number) : grid->ForKeypadDigit(key.number);
    if (place == nullptr) return false;  // 0 plays nothing
    Play(place);
    return true;
  }
  for (const auto& arrow : kArrows) {
    if (key.key != arrow.key || focused_ == nullptr) continue;
    Control* next = grid->Step(*focused_, arrow.rows, arrow.columns);
    if (next == nullptr) return false;  // the focus is off the grid
    MoveFocus(next);
    return true;
  }
  return false;
}

const Control* Keyboard::ReaderFocus() const {
  if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(focused_))
    return notebook->Children().at(static_cast<std::size_t>(notebook->PageIndex()));
  return focused_;
}

void Keyboard::Pressed(const Control* control) {
  if (control == nullptr) return;
  const std::vector<Control*> stops = TabOrder(form_);
  if (const auto at = std::find(stops.begin(), stops.end(), control); at != stops.end())
    focused_ = *at;
}

void Keyboard::MoveFocus(Control* control) {
  focused_ = control;
  keyboard_used_ = true;
}

// The focus follows the key, so that the arrows go on from the place just played.
void Keyboard::Play(Control* place) {
  MoveFocus(place);
  dispatcher_.Dispatch([place] { place->Click(); });
}

// The next or the previous tab's page, through the model; the first and the last tab go no
// further, as a notebook's tabs do.
void Keyboard::TurnPage(TabbedNotebook& notebook, int step) {
  keyboard_used_ = true;
  const int page = notebook.PageIndex() + step;
  if (page < 0 || page >= static_cast<int>(notebook.Children().size())) return;
  dispatcher_.Dispatch([&notebook, page] { notebook.SetPageIndex(page); });
}

void Keyboard::Tab(bool backwards) {
  const std::vector<Control*> stops = TabOrder(form_);
  if (stops.empty()) return;
  const auto size = static_cast<std::ptrdiff_t>(stops.size());
  const auto at = std::find(stops.begin(), stops.end(), focused_) - stops.begin();
  // From a focus that left the order (hidden, moved out of view), Tab starts at either end.
  const std::ptrdiff_t next = at == size ? (backwards ? size - 1 : 0) : at + (backwards ? -1 : 1);
  MoveFocus(stops[static_cast<std::size_t>((next + size) % size)]);
}

}  // namespace kn::ui
