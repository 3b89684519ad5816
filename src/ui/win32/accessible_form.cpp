// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/accessible_form.h"

#include <utility>

#include "ui/accessible_ids.h"
#include "ui/win32/accessible_tree.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {

AccessibleForm::AccessibleForm(HWND window, Form& form, Dispatcher& dispatcher,
                               std::function<const Control*()> focused,
                               std::function<RECT(const Rect&)> to_screen,
                               std::function<TabRows(const TabbedNotebook&)> tab_rows,
                               std::function<HWND(const Control&)> native, NewsSink say)
    : window_(std::make_shared<AccessibleWindow>(
          AccessibleWindow{window, &form, &dispatcher, std::move(focused), std::move(to_screen),
                           std::move(tab_rows), std::move(native)})),
      say_(std::move(say)),
      changes_(form),
      // Readers in other processes get the objects through COM, which the window's thread needs.
      com_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

AccessibleForm::~AccessibleForm() {
  window_->form = nullptr;
  if (com_) CoUninitialize();
}

LRESULT AccessibleForm::Answer(WPARAM flags, LPARAM object_id) const {
  if (static_cast<LONG>(object_id) != OBJID_CLIENT) return 0;
  IAccessible* client = NewAccessibleObject(window_, *window_->form);
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), flags, client);
  client->Release();  // the answer holds what the reader needs
  return answer;
}

void AccessibleForm::Notify(DWORD event, const Control& control) const {
  // The model's id, negative so that it never reads as a child's index.
  NotifyWinEvent(event, window_->window, OBJID_CLIENT, -AccessibleIdOf(*window_->form, control));
}

void AccessibleForm::Changed(const Control& control) {
  if (Tell(control))
    Notify(ShownToReader(control) ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, control);
}

// Many controls come into view at once when the window widens: one event says the client's
// children changed, instead of one for each.
void AccessibleForm::ChangedAll() {
  bool shown_or_hidden = false;
  for (const Control* control : AllControls(*window_->form))
    shown_or_hidden = Tell(*control) || shown_or_hidden;
  if (shown_or_hidden)
    NotifyWinEvent(EVENT_OBJECT_REORDER, window_->window, OBJID_CLIENT, CHILDID_SELF);
}

bool AccessibleForm::Tell(const Control& control) {
  const ReaderChanges::Change change = changes_.Tell(control);
  if (change.name) Notify(EVENT_OBJECT_NAMECHANGE, control);
  if (change.state) Notify(EVENT_OBJECT_STATECHANGE, control);
  return change.shown_or_hidden;
}

void AccessibleForm::FocusMoved() {
  const Control* focused = window_->focused();
  if (changes_.FocusMoved(focused) && focused != nullptr) Notify(EVENT_OBJECT_FOCUS, *focused);
}

void AccessibleForm::Announce(const std::string& news) const {
  say_(window_->window, Wide(news));
}

}  // namespace kn::ui::win32
