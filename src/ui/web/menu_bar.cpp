// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/menu_bar.h"

#include <emscripten/emscripten.h>

#include "ui/view_binding.h"

namespace kn::ui::web {
namespace {

EM_JS(void, PageMenuItem,
      (int id, int parent, const char* caption, const char* keys, int enabled, int checked), {
        Module.knPage.menu.item(id, parent, UTF8ToString(caption), UTF8ToString(keys), !!enabled,
                                !!checked);
      });

MenuBar* bar = nullptr;

}  // namespace

MenuBar::MenuBar(Dispatcher& dispatcher, Form& form) : dispatcher_(dispatcher), form_(form) {
  bar = this;
  for (MenuItem* title : form.MainMenu().Items()) Add(*title, -1);
}

MenuBar::~MenuBar() {
  bar = nullptr;
}

void MenuBar::Add(MenuItem& item, int parent) {
  const int id = static_cast<int>(items_.size());
  items_.push_back(&item);
  bindings_.push_back(std::make_unique<ViewBinding>(item, [&item, id, parent] {
    PageMenuItem(id, parent, item.Caption().c_str(), item.ShortCut().c_str(), item.Enabled(),
                 item.Checked());
  }));
  for (MenuItem* child : item.Items()) Add(*child, id);
}

void MenuBar::Choose(int id) {
  if (id < 0 || id >= static_cast<int>(items_.size()) || form_.Blocked()) return;
  MenuItem& item = *items_[id];
  if (item.Enabled() && item.OnClick) dispatcher_.Dispatch(item.OnClick);
}

}  // namespace kn::ui::web

extern "C" EMSCRIPTEN_KEEPALIVE void kn_menu(int item) {
  if (kn::ui::web::bar != nullptr) kn::ui::web::bar->Choose(item);
}
