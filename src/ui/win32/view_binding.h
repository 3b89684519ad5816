// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

#include "ui/component.h"

namespace kn::ui::win32 {

// Keeps one component's look in step with the model: sync runs now and at every change,
// until the binding goes.
class ViewBinding : public View {
 public:
  ViewBinding(Component& component, std::function<void()> sync)
      : component_(component), sync_(std::move(sync)) {
    component_.AttachView(this);
    sync_();
  }
  ~ViewBinding() override { component_.AttachView(nullptr); }
  ViewBinding(const ViewBinding&) = delete;
  ViewBinding& operator=(const ViewBinding&) = delete;
  void Changed() override { sync_(); }

 private:
  Component& component_;
  std::function<void()> sync_;
};

}  // namespace kn::ui::win32
