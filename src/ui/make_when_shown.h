// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "ui/controls.h"

namespace kn::ui {

// Makes a second window's skin only when its Form is first shown, so that neither its controls
// nor anything they load cost the game's start. Until then it watches the Form as its view; the
// window that make makes takes the Form's view over from it, and it watches no more.
class MakeWhenShown : private View {
 public:
  MakeWhenShown(Form& form, std::function<void()> make);
  ~MakeWhenShown() override;
  MakeWhenShown(const MakeWhenShown&) = delete;
  MakeWhenShown& operator=(const MakeWhenShown&) = delete;

 private:
  void Changed() override;

  Form& form_;
  std::function<void()> make_;
  bool made_ = false;
};

}  // namespace kn::ui
