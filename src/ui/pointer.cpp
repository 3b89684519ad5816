// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pointer.h"

#include <utility>

#include "ui/charts.h"

namespace kn::ui {
namespace {

// The room a status panel's text leaves to its edges: its sunken frame and the gaps inside.
constexpr int kPanelTextMargins = 7;

}  // namespace

std::string StatusBarTip(const std::vector<StatusPanel>& panels, const TextMeasure& font) {
  std::string tip;
  for (const StatusPanel& panel : panels) {
    const std::string whole = !panel.detail.empty() ? panel.detail
                              : font.Width(panel.text) > panel.width - kPanelTextMargins
                                  ? panel.text
                                  : std::string();
    if (whole.empty()) continue;
    if (!tip.empty()) tip += '\n';
    tip += whole;
  }
  return tip;
}

Point WindowOrigin(const Control& control) {
  Point origin;
  // The window itself, the one without a parent, is the origin.
  for (const Control* c = &control; c->Parent() != nullptr; c = c->Parent()) {
    origin.x += c->Bounds().left;
    origin.y += c->Bounds().top;
  }
  return origin;
}

Pointer::Pointer(Form& form, Dispatcher& dispatcher, Keyboard& keyboard, TabRowsOf tab_rows)
    : form_(form), dispatcher_(dispatcher), keyboard_(keyboard), tab_rows_(std::move(tab_rows)) {}

bool Pointer::Move(Point at) {
  Control* over = form_.ControlAt(at.x, at.y);
  return std::exchange(hovered_, over) != over;
}

void Pointer::Press(Point at) {
  pressed_ = hovered_ = form_.ControlAt(at.x, at.y);
  keyboard_.Pressed(pressed_);
  // The nearest notebook that holds what was hit, or was hit itself, turns to the tab pressed.
  for (Control* c = pressed_; c != nullptr; c = c->Parent()) {
    auto* notebook = dynamic_cast<TabbedNotebook*>(c);
    if (notebook == nullptr) continue;
    const Point origin = WindowOrigin(*notebook);
    const int tab = TabAt(tab_rows_(*notebook), at.x - origin.x, at.y - origin.y);
    if (tab >= 0) dispatcher_.Dispatch([notebook, tab] { notebook->SetPageIndex(tab); });
    return;
  }
}

void Pointer::Release(Point at) {
  Control* pressed = std::exchange(pressed_, nullptr);
  if (pressed != nullptr && form_.ControlAt(at.x, at.y) == pressed)
    dispatcher_.Dispatch([pressed] { pressed->Click(); });
}

std::string PointerTip(const Form& form, Point at, const TextMeasure& status_font) {
  const Control* over = form.ControlAt(at.x, at.y);
  if (over == nullptr) return {};
  const Point origin = WindowOrigin(*over);
  const Rect& b = over->Bounds();
  const int x = at.x - origin.x, y = at.y - origin.y;
  if (const auto* bar = dynamic_cast<const StatusBar*>(over))
    return StatusBarTip(bar->Panels(), status_font);
  if (const auto* bars = dynamic_cast<const BarChart*>(over))
    return BarChartValuesAt(*bars, b.width, b.height, x, y);
  if (const auto* points = dynamic_cast<const PointChart*>(over))
    return PointChartValuesAt(*points, b.width, b.height, x, y);
  return {};
}

}  // namespace kn::ui
