// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include <algorithm>

namespace kn::ui {

void Container::Add(Control& child) {
  child.parent_ = this;
  children_.push_back(&child);
}

void Container::BringToFront(Control& child) {
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it == children_.end() || it + 1 == children_.end()) return;
  std::rotate(it, it + 1, children_.end());
  if (OnStackingChanged) OnStackingChanged();
}

void Container::SendToBack(Control& child) {
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it == children_.end() || it == children_.begin()) return;
  std::rotate(children_.begin(), it, it + 1);
  if (OnStackingChanged) OnStackingChanged();
}

int Container::StackIndex(const Control& child) const {
  auto it = std::find(children_.begin(), children_.end(), &child);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

bool BeyondEdge(const Rect& rect, int width, int height) {
  return rect.left >= width || rect.top >= height || rect.left + rect.width <= 0 ||
         rect.top + rect.height <= 0;
}

bool Control::Shown() const {
  if (!visible_) return false;
  return parent_ == nullptr ||
         !BeyondEdge(bounds_, parent_->bounds_.width, parent_->bounds_.height);
}

void Control::Click() {
  if (on_click_ && TakesInput()) on_click_();
}

bool Control::TakesInput() const {
  // The centre in the window's coordinates: every container between adds its offset.
  int x = bounds_.left + bounds_.width / 2;
  int y = bounds_.top + bounds_.height / 2;
  const Control* top = this;
  while (top->parent_ != nullptr && top->parent_->parent_ != nullptr) {
    top = top->parent_;
    x += top->bounds_.left;
    y += top->bounds_.top;
  }
  const Container* window = top->parent_;
  if (window == nullptr || InBlockedWindow()) return false;
  // Beyond the window's edge (the statistics of the narrow window) nothing can be reached.
  if (BeyondEdge({x, y, 1, 1}, window->bounds_.width, window->bounds_.height)) return false;
  return window->ControlAt(x, y) == this;
}

bool Control::InBlockedWindow() const {
  const Control* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  const auto* form = dynamic_cast<const Form*>(top);
  return form != nullptr && form->Blocked();
}

Control* Container::ControlAt(int x, int y) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* child = *it;
    if (!child->Visible() || !child->Bounds().Contains(x, y)) continue;
    if (auto* container = dynamic_cast<Container*>(child)) {
      const Rect& b = container->Bounds();
      if (Control* inner = container->ControlAt(x - b.left, y - b.top)) return inner;
    }
    return child;
  }
  return nullptr;
}

Control* TabbedNotebook::ControlAt(int x, int y) const {
  const auto& pages = Children();
  if (page_index_ < 0 || page_index_ >= static_cast<int>(pages.size())) return nullptr;
  Control* page = pages[page_index_];
  if (!page->Visible() || !page->Bounds().Contains(x, y)) return nullptr;
  const Rect& b = page->Bounds();
  if (auto* container = dynamic_cast<const Container*>(page))
    if (Control* inner = container->ControlAt(x - b.left, y - b.top)) return inner;
  return page;
}

StatusBar::StatusBar(std::string name, std::vector<StatusPanel> panels)
    : Control(std::move(name), {}), panels_(std::move(panels)) {
  // A reader hears the panels that the bar shows; those beyond the window's edge are not.
  SetAccessibleName([this] {
    std::string text;
    for (int i = 0; i < ShownPanelCount(); ++i) {
      const StatusPanel& panel = panels_[i];
      text += (text.empty() ? "" : ", ") + (panel.detail.empty() ? panel.text : panel.detail);
    }
    return text;
  });
}

int StatusBar::ShownPanelCount() const {
  int count = 0;
  for (int left = 0; count < static_cast<int>(panels_.size()) && left < Bounds().width; ++count)
    left += panels_[count].width;
  return count;
}

void StatusBar::SetPanelText(int index, const std::string& text, const std::string& detail) {
  StatusPanel& panel = panels_.at(index);
  if (panel.text == text && panel.detail == detail) return;
  panel.text = text;
  panel.detail = detail;
  NotifyChanged();
}

void Form::ChangeBlocks(int by) {
  const bool was_blocked = Blocked();
  blocked_ += by;
  if (Blocked() != was_blocked) NotifyChanged();
}

Form::Form(std::string name, int client_width, int client_height)
    : Container(std::move(name), {0, 0, client_width, client_height}) {}

void Form::SetClientSize(int width, int height) {
  SetBounds({Bounds().left, Bounds().top, width, height});
  Realign();
  if (OnResize) OnResize();
}

void Form::Dock(StatusBar& bar) {
  docked_.push_back(&bar);
  Realign();
}

void Form::Realign() {
  int bottom = Bounds().height;
  for (StatusBar* bar : docked_) {
    if (!bar->Visible()) continue;
    bottom -= StatusBar::kHeight;
    bar->SetBounds({0, bottom, Bounds().width, StatusBar::kHeight});
  }
}

Component* Form::FindComponent(const std::string& name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second;
}

}  // namespace kn::ui
