// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/owned_window.h"

namespace kn::ui::win32 {

OpenWhenShown::OpenWhenShown(Application& app, Form& form, SIZE least_client, HWND owner)
    : app_(app), form_(form), least_client_(least_client), owner_(owner) {
  form_.AttachView(this);
}

OpenWhenShown::~OpenWhenShown() {
  if (!window_) form_.AttachView(nullptr);
}

// From its making on, the window follows the Form itself.
void OpenWhenShown::Changed() {
  if (form_.Visible() && !window_)
    window_ = std::make_unique<FormWindow>(app_, form_, least_client_, owner_);
}

}  // namespace kn::ui::win32
