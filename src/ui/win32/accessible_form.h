// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/reader_changes.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/uia_notification.h"

namespace kn::ui::win32 {

// Screen readers in a window whose controls are drawn: the window's client area answers a
// reader (WM_GETOBJECT) with the model's controls as MSAA objects (accessible_object.h), and
// the window tells readers what changes, with the ids of accessible_tree.h: the focus moving,
// a name (a cell's mark, the panel's message), a state (a board locked, a control shown or
// hidden). News that the model announces goes to a reader at once, wherever the focus is.
class AccessibleForm {
 public:
  // Says news to readers on behalf of a window.
  using NewsSink = std::function<void(HWND window, const std::wstring& news)>;

  AccessibleForm(HWND window, Form& form, Dispatcher& dispatcher,
                 std::function<const Control*()> focused,
                 std::function<RECT(const Rect&)> to_screen,
                 std::function<TabRows(const TabbedNotebook&)> tab_rows,
                 std::function<HWND(const Control&)> native, NewsSink say = RaiseUiaNotification);
  // Objects that readers still hold answer that they are disconnected from then on.
  ~AccessibleForm();
  AccessibleForm(const AccessibleForm&) = delete;
  AccessibleForm& operator=(const AccessibleForm&) = delete;

  // WM_GETOBJECT's answer; 0 leaves the question to Windows.
  LRESULT Answer(WPARAM flags, LPARAM object_id) const;
  // A control changed: a reader hears of its new name or state, if it has one.
  void Changed(const Control& control);
  // Something that may change any control's state did (the stacking order, the window's size).
  void ChangedAll();
  // The keyboard's focus may have moved, or the window may have gained or lost it.
  void FocusMoved();
  void Announce(const std::string& news) const;

 private:
  // Tells a new name or state but for a control shown or hidden: true then.
  bool Tell(const Control& control);
  void Notify(DWORD event, const Control& control) const;

  std::shared_ptr<AccessibleWindow> window_;
  NewsSink say_;
  ReaderChanges changes_;
  bool com_;  // this made COM ready on the thread, and ends it
};

}  // namespace kn::ui::win32
