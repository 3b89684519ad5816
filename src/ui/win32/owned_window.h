// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>

#include "ui/application.h"
#include "ui/make_when_shown.h"
#include "ui/win32/form_window.h"

namespace kn::ui::win32 {

// The second window of a Form, a FormWindow owned by owner, made when the Form is first shown
// (ui/make_when_shown.h).
class OpenWhenShown {
 public:
  OpenWhenShown(Application& app, Form& form, SIZE least_client, HWND owner)
      : watch_(form, [this, &app, &form, least_client, owner] {
          window_ = std::make_unique<FormWindow>(app, form, least_client, owner);
        }) {}

  const FormWindow* Window() const { return window_.get(); }

 private:
  std::unique_ptr<FormWindow> window_;
  MakeWhenShown watch_;  // goes before the window it made
};

}  // namespace kn::ui::win32
