// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::ui::win32 {

// The window's menu bar made from the model's main menu: captions with their keys, check
// marks and enabled states that follow the model. The keys themselves are the model's
// (ui/keyboard.h).
class MenuBar {
 public:
  // redraw is called when the bar itself must be drawn again (a title enabled or disabled).
  MenuBar(Dispatcher& dispatcher, MenuItem& main_menu, std::function<void()> redraw);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  HMENU Handle() const { return bar_; }
  // The command id of an item; each command item has one.
  WORD CommandOf(const MenuItem& item) const;
  // Runs the item of a WM_COMMAND's id; false when the id is none of the menu's.
  bool Command(WORD id);
  // The answer to WM_MENUCHAR: a letter typed with the bar or a menu open (Alt with it for
  // the bar) chooses the item whose caption starts with it, or, when several do, selects
  // the next of them. The captions carry no marked letters, so Windows asks.
  static LRESULT MenuChar(wchar_t letter, HMENU menu);

 private:
  void Build(MenuItem& item, HMENU menu);
  void Bind(MenuItem& item, std::function<void()> sync);

  Dispatcher& dispatcher_;
  std::function<void()> redraw_;
  HMENU bar_;
  std::vector<MenuItem*> commands_;  // by command id - kFirstCommand
  std::vector<std::unique_ptr<View>> bindings_;
};

}  // namespace kn::ui::win32
