// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::ui::web {

// The window's menu as the page's ARIA menu bar: each item its caption, key, state, under its
// menu; the page calls back with the item chosen.
class MenuBar {
 public:
  MenuBar(Dispatcher& dispatcher, Form& form);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;
  void Choose(int item);

 private:
  void Add(MenuItem& item, int parent);

  Dispatcher& dispatcher_;
  Form& form_;
  std::vector<MenuItem*> items_;
  std::vector<std::unique_ptr<View>> bindings_;
};

}  // namespace kn::ui::web
