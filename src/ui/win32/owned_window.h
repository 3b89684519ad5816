// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/win32/form_window.h"

namespace kn::ui::win32 {

// Makes the second window of a Form (a FormWindow owned by owner) only when the Form is first
// shown, so that neither its controls nor anything they load cost the game's start.
class OpenWhenShown : private View {
 public:
  OpenWhenShown(Application& app, Form& form, SIZE least_client, HWND owner);
  ~OpenWhenShown() override;
  OpenWhenShown(const OpenWhenShown&) = delete;
  OpenWhenShown& operator=(const OpenWhenShown&) = delete;

  const FormWindow* Window() const { return window_.get(); }

 private:
  void Changed() override;

  Application& app_;
  Form& form_;
  SIZE least_client_;
  HWND owner_;
  std::unique_ptr<FormWindow> window_;
};

}  // namespace kn::ui::win32
