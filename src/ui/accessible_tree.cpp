// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_tree.h"

#include <algorithm>

#include "ui/charts.h"
#include "ui/input_controls.h"
#include "ui/keyboard.h"

namespace kn::ui {
namespace {

const Container* AsContainer(const Control& control) {
  return dynamic_cast<const Container*>(&control);
}

const TabbedNotebook* NotebookOfTab(const Control& control) {
  return dynamic_cast<const NotebookPage*>(&control) != nullptr
             ? dynamic_cast<const TabbedNotebook*>(control.Parent())
             : nullptr;
}

int PageIndexOf(const Control& page) {
  const auto& pages = page.Parent()->Children();
  return static_cast<int>(std::find(pages.begin(), pages.end(), &page) - pages.begin());
}

bool IsShownPage(const Control& control) {
  const TabbedNotebook* notebook = NotebookOfTab(control);
  return notebook == nullptr || PageIndexOf(control) == notebook->PageIndex();
}

void Collect(const Container& container, std::vector<Control*>& controls) {
  for (Control* child : container.Children()) {
    controls.push_back(child);
    if (const Container* inner = AsContainer(*child)) Collect(*inner, controls);
  }
}

}  // namespace

AccessibleRole AccessibleRoleOf(const Control& control) {
  if (Keyboard::Pressable(control)) return AccessibleRole::kButton;
  if (dynamic_cast<const Label*>(&control) != nullptr) return AccessibleRole::kText;
  if (dynamic_cast<const StatusBar*>(&control) != nullptr) return AccessibleRole::kStatusBar;
  if (dynamic_cast<const GroupBox*>(&control) != nullptr) return AccessibleRole::kGroup;
  if (dynamic_cast<const TabbedNotebook*>(&control) != nullptr) return AccessibleRole::kTabList;
  if (NotebookOfTab(control) != nullptr) return AccessibleRole::kTab;
  if (dynamic_cast<const ComboBox*>(&control) != nullptr) return AccessibleRole::kList;
  if (dynamic_cast<const Grid*>(&control) != nullptr) return AccessibleRole::kTable;
  if (dynamic_cast<const BarChart*>(&control) != nullptr ||
      dynamic_cast<const PointChart*>(&control) != nullptr)
    return AccessibleRole::kChart;
  if (dynamic_cast<const Form*>(&control) != nullptr) return AccessibleRole::kWindow;
  return AccessibleRole::kNone;
}

std::vector<Control*> AccessibleChildren(const Control& control) {
  std::vector<Control*> children;
  const Container* container = AsContainer(control);
  if (container == nullptr || !IsShownPage(control)) return children;
  const bool tabs = dynamic_cast<const TabbedNotebook*>(&control) != nullptr;
  for (Control* child : container->Children())
    if (AccessibleRoleOf(*child) != AccessibleRole::kNone && (tabs || child->Shown()))
      children.push_back(child);
  return children;
}

// A page's own tab shows whichever page is current; what lies on a page shows with it alone.
bool ShownToReader(const Control& control) {
  if (!control.Shown()) return false;
  for (const Control* c = control.Parent(); c != nullptr; c = c->Parent())
    if (!c->Shown() || !IsShownPage(*c)) return false;
  return true;
}

AccessibleState AccessibleStateOf(const Control& control, const Control* focus) {
  AccessibleState state;
  state.invisible = !ShownToReader(control);
  const AccessibleRole role = AccessibleRoleOf(control);
  // A notebook takes the keyboard at its tabs: a reader is on the tab shown.
  state.focusable = role == AccessibleRole::kTab ||
                    (role != AccessibleRole::kTabList && Keyboard::TakesFocus(control));
  state.focused = state.focusable && &control == focus;
  switch (role) {
    case AccessibleRole::kButton:
      state.unavailable = !control.TakesInput();
      break;
    case AccessibleRole::kTab:
      state.selectable = true;
      state.selected = IsShownPage(control);
      break;
    case AccessibleRole::kText:
      state.read_only = true;
      break;
    case AccessibleRole::kWindow:
      // The window itself has the focus where none of its controls has it, which its skin
      // knows.
      state.focusable = true;
      break;
    default:
      break;
  }
  return state;
}

AccessibleAction DefaultActionOf(const Control& control) {
  switch (AccessibleRoleOf(control)) {
    case AccessibleRole::kButton:
      return AccessibleAction::kPress;
    case AccessibleRole::kTab:
      return AccessibleAction::kSwitch;
    default:
      return AccessibleAction::kNone;
  }
}

bool DoDefaultAction(Control& control, Dispatcher& dispatcher) {
  if (control.InBlockedWindow()) return false;
  switch (DefaultActionOf(control)) {
    case AccessibleAction::kPress:
      dispatcher.Dispatch([&control] { control.Click(); });
      break;
    case AccessibleAction::kSwitch: {
      auto* notebook = const_cast<TabbedNotebook*>(NotebookOfTab(control));
      const int page = PageIndexOf(control);
      dispatcher.Dispatch([notebook, page] { notebook->SetPageIndex(page); });
      break;
    }
    case AccessibleAction::kNone:
      break;
  }
  return true;
}

std::vector<Control*> AllControls(const Form& form) {
  std::vector<Control*> controls;
  Collect(form, controls);
  return controls;
}

}  // namespace kn::ui
