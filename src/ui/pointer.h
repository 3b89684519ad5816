// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "ui/chart_layout.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/tab_rows.h"

namespace kn::ui {

// The pointer in a window, at points of its client area in the model's pixels: what it is over
// (the hit test's frontmost control), where its button went down, a click as a press and a
// release on the same control (the model then decides whether it acts), a press on a
// notebook's tab turning its page, and the focus following a press.
class Pointer {
 public:
  // A notebook's tabs as they are laid out.
  using TabRowsOf = std::function<TabRows(const TabbedNotebook&)>;
  Pointer(Form& form, Dispatcher& dispatcher, Keyboard& keyboard, TabRowsOf tab_rows);

  // True when the control under the pointer changed.
  bool Move(Point at);
  void Leave() { hovered_ = nullptr; }
  void Press(Point at);
  void Release(Point at);
  const Control* Hovered() const { return hovered_; }
  const Control* Pressed() const { return pressed_; }

 private:
  Form& form_;
  Dispatcher& dispatcher_;
  Keyboard& keyboard_;
  TabRowsOf tab_rows_;
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
};

// Where a control lies in its window's client area.
Point WindowOrigin(const Control& control);

// What the pointer explains at a point of a window's client area: a status bar's panels that
// say less than they know (the cause, the folder) or are cut at their edge, one a line, in the
// bar's font as status_font measures it; a chart's values there. Empty elsewhere.
std::string PointerTip(const Form& form, Point at, const TextMeasure& status_font);
// What the pointer explains anywhere over a status bar of these panels.
std::string StatusBarTip(const std::vector<StatusPanel>& panels, const TextMeasure& font);

}  // namespace kn::ui
