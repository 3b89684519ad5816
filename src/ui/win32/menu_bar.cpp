// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/menu_bar.h"

#include <algorithm>

#include "ui/menu_letter.h"
#include "ui/view_binding.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// Clear of the ids Windows' own commands and dialogs use.
constexpr WORD kFirstCommand = 1000;

wchar_t Upper(wchar_t letter) {
  return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
      CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(letter)))));
}

std::wstring ItemText(const MenuItem& item) {
  std::wstring text = Wide(item.Caption());
  if (!item.ShortCut().empty()) text += L"\t" + Wide(item.ShortCut());
  return text;
}

}  // namespace

MenuBar::MenuBar(Dispatcher& dispatcher, MenuItem& main_menu, std::function<void()> redraw)
    : dispatcher_(dispatcher), redraw_(std::move(redraw)), bar_(CreateMenu()) {
  const auto& titles = main_menu.Items();
  for (UINT position = 0; position < titles.size(); ++position) {
    MenuItem& title = *titles[position];
    const HMENU popup = CreatePopupMenu();
    Build(title, popup);
    AppendMenuW(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(title.Caption()).c_str());
    Bind(title, [this, &title, position] {
      EnableMenuItem(bar_, position, MF_BYPOSITION | (title.Enabled() ? MF_ENABLED : MF_GRAYED));
      if (redraw_) redraw_();
    });
  }
}

MenuBar::~MenuBar() {
  // A bar that belongs to a window goes with the window; one that never did goes here.
  if (IsMenu(bar_)) DestroyMenu(bar_);
}

void MenuBar::Build(MenuItem& item, HMENU menu) {
  for (MenuItem* child : item.Items()) {
    if (child->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    if (!child->Items().empty()) {
      const HMENU sub = CreatePopupMenu();
      Build(*child, sub);
      AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), Wide(child->Caption()).c_str());
      continue;
    }
    commands_.push_back(child);
    const WORD id = CommandOf(*child);
    AppendMenuW(menu, MF_STRING, id, ItemText(*child).c_str());
    Bind(*child, [menu, child, id] {
      CheckMenuItem(menu, id, MF_BYCOMMAND | (child->Checked() ? MF_CHECKED : MF_UNCHECKED));
      EnableMenuItem(menu, id, MF_BYCOMMAND | (child->Enabled() ? MF_ENABLED : MF_GRAYED));
    });
  }
}

void MenuBar::Bind(MenuItem& item, std::function<void()> sync) {
  bindings_.push_back(std::make_unique<ViewBinding>(item, std::move(sync)));
}

LRESULT MenuBar::MenuChar(wchar_t letter, HMENU menu) {
  const int count = GetMenuItemCount(menu);
  int highlighted = -1;
  std::vector<char32_t> firsts(std::max(count, 0), 0);
  for (int position = 0; position < count; ++position) {
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    if (state & MF_HILITE) highlighted = position;
    wchar_t first[2] = L"";
    if (!(state & (MF_SEPARATOR | MF_GRAYED)) &&
        GetMenuStringW(menu, position, first, 2, MF_BYPOSITION) > 0)
      firsts[position] = Upper(first[0]);
  }
  const MenuLetterPick pick = PickByLetter(firsts, Upper(letter), highlighted);
  constexpr WORD kAnswers[] = {MNC_IGNORE, MNC_EXECUTE, MNC_SELECT};
  return MAKELRESULT(std::max(pick.position, 0), kAnswers[static_cast<int>(pick.then)]);
}

WORD MenuBar::CommandOf(const MenuItem& item) const {
  const auto it = std::find(commands_.begin(), commands_.end(), &item);
  return static_cast<WORD>(kFirstCommand + (it - commands_.begin()));
}

bool MenuBar::Command(WORD id) {
  if (id < kFirstCommand || id >= kFirstCommand + commands_.size()) return false;
  MenuItem& item = *commands_[id - kFirstCommand];
  // An accelerator reaches a disabled item too: the model's state decides.
  if (item.Enabled() && item.OnClick) dispatcher_.Dispatch(item.OnClick);
  return true;
}

}  // namespace kn::ui::win32
