// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/make_when_shown.h"

#include <utility>

namespace kn::ui {

MakeWhenShown::MakeWhenShown(Form& form, std::function<void()> make)
    : form_(form), make_(std::move(make)) {
  form_.AttachView(this);
}

// The Form's view is the window's once it is made, not this one's to let go.
MakeWhenShown::~MakeWhenShown() {
  if (!made_) form_.AttachView(nullptr);
}

void MakeWhenShown::Changed() {
  if (!form_.Visible() || made_) return;
  made_ = true;
  make_();
}

}  // namespace kn::ui
