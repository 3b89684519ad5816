// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ui/component.h"

namespace kn::ui {

// Keeps one component's look in step with the model, whatever skin draws it: sync runs now and
// at every change, until the binding goes; announce, if given, takes the component's news for
// screen readers.
class ViewBinding : public View {
 public:
  ViewBinding(Component& component, std::function<void()> sync,
              std::function<void(const std::string&)> announce = nullptr)
      : component_(component), sync_(std::move(sync)), announce_(std::move(announce)) {
    component_.AttachView(this);
    sync_();
  }
  ~ViewBinding() override { component_.AttachView(nullptr); }
  ViewBinding(const ViewBinding&) = delete;
  ViewBinding& operator=(const ViewBinding&) = delete;
  void Changed() override { sync_(); }
  void Announced(const std::string& news) override {
    if (announce_) announce_(news);
  }

 private:
  Component& component_;
  std::function<void()> sync_;
  std::function<void(const std::string&)> announce_;
};

}  // namespace kn::ui
