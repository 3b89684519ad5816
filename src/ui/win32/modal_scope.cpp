// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/modal_scope.h"

namespace kn::ui::win32 {

// Walks the calling thread's top-level windows, disables those that are visible and enabled, and
// remembers them for the destructor.
ModalScope::ModalScope(HWND owner) : owner_(owner) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM scope_pointer) -> BOOL {
        auto* scope = reinterpret_cast<ModalScope*>(scope_pointer);
        // A window that is already disabled is not listed, so nested scopes undo only their own
        // work.
        if (window != scope->owner_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
          EnableWindow(window, FALSE);
          scope->disabled_.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(this));
}

ModalScope::~ModalScope() {
  // A listed window may have been destroyed meanwhile.
  for (HWND window : disabled_)
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

}  // namespace kn::ui::win32
