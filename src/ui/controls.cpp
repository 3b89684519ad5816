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

Control* Container::ControlAt(int x, int y) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* child = *it;
    if (!child->Visible() || !child->Bounds().Contains(x, y)) continue;
    if (auto* notebook = dynamic_cast<TabbedNotebook*>(child)) {
      const auto& pages = notebook->Children();
      const int index = notebook->PageIndex();
      if (index >= 0 && index < static_cast<int>(pages.size())) child = pages[index];
      else return notebook;
    }
    if (auto* container = dynamic_cast<Container*>(child)) {
      const Rect& b = container->Bounds();
      if (Control* inner = container->ControlAt(x - b.left, y - b.top)) return inner;
    }
    return child;
  }
  return nullptr;
}

void StatusBar::SetPanelText(int index, const std::string& text) {
  if (panels_.at(index).text == text) return;
  panels_.at(index).text = text;
  NotifyChanged();
}

Form::Form(std::string name, int client_width, int client_height)
    : Container(std::move(name), {0, 0, client_width, client_height}) {}

void Form::SetClientSize(int width, int height) {
  SetBounds({Bounds().left, Bounds().top, width, height});
  Realign();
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
