// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kn::ui {

// Whatever draws a component (a Qt widget in the program, nothing in tests) is told
// when one of its properties changes and reads the new values itself.
class View {
 public:
  virtual ~View() = default;
  virtual void Changed() = 0;
  // News the component brings, for a screen reader to say at once whatever has the focus.
  virtual void Announced(const std::string& /*news*/) {}
};

class Component {
 public:
  explicit Component(std::string name) : name_(std::move(name)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& Name() const { return name_; }
  void AttachView(View* view) { view_ = view; }

 protected:
  void NotifyChanged() {
    if (view_ != nullptr) view_->Changed();
  }
  void NotifyAnnounced(const std::string& news) {
    if (view_ != nullptr) view_->Announced(news);
  }
  // Sets a property and tells the view only when the value really changes.
  template <typename T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NotifyChanged();
  }

 private:
  std::string name_;
  View* view_ = nullptr;
};

}  // namespace kn::ui
