// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/accessible_tree.h"

#include <oleacc.h>

#include <algorithm>

namespace kn::ui::win32 {
namespace {

const Container* AsContainer(const Control& control) {
  return dynamic_cast<const Container*>(&control);
}

bool IsShownPage(const Control& control) {
  const auto* notebook = dynamic_cast<const TabbedNotebook*>(control.Parent());
  if (notebook == nullptr) return true;
  const auto& pages = notebook->Children();
  return notebook->PageIndex() >= 0 && notebook->PageIndex() < static_cast<int>(pages.size()) &&
         pages[static_cast<std::size_t>(notebook->PageIndex())] == &control;
}

void Collect(const Container& container, std::vector<Control*>& controls) {
  for (Control* child : container.Children()) {
    controls.push_back(child);
    if (const Container* inner = AsContainer(*child)) Collect(*inner, controls);
  }
}

}  // namespace

bool IsPressable(const Control& control) {
  return dynamic_cast<const SpeedButton*>(&control) != nullptr ||
         dynamic_cast<const Panel*>(&control) != nullptr;
}

long AccessibleRole(const Control& control) {
  if (IsPressable(control)) return ROLE_SYSTEM_PUSHBUTTON;
  if (dynamic_cast<const Label*>(&control) != nullptr) return ROLE_SYSTEM_STATICTEXT;
  if (dynamic_cast<const StatusBar*>(&control) != nullptr) return ROLE_SYSTEM_STATUSBAR;
  if (dynamic_cast<const GroupBox*>(&control) != nullptr) return ROLE_SYSTEM_GROUPING;
  if (dynamic_cast<const TabbedNotebook*>(&control) != nullptr) return ROLE_SYSTEM_PAGETABLIST;
  if (dynamic_cast<const NotebookPage*>(&control) != nullptr) return ROLE_SYSTEM_PAGETAB;
  if (dynamic_cast<const Form*>(&control) != nullptr) return ROLE_SYSTEM_CLIENT;
  return 0;
}

std::vector<Control*> AccessibleChildren(const Control& control) {
  std::vector<Control*> children;
  const Container* container = AsContainer(control);
  if (container == nullptr || !IsShownPage(control)) return children;
  const bool tabs = dynamic_cast<const TabbedNotebook*>(&control) != nullptr;
  for (Control* child : container->Children())
    if (AccessibleRole(*child) != 0 && (tabs || child->Shown())) children.push_back(child);
  return children;
}

// A page's own tab shows whichever page is current; what lies on a page shows with it alone.
bool ShownToReader(const Control& control) {
  if (!control.Shown()) return false;
  for (const Control* c = control.Parent(); c != nullptr; c = c->Parent())
    if (!c->Shown() || !IsShownPage(*c)) return false;
  return true;
}

std::vector<Control*> AllControls(const Form& form) {
  std::vector<Control*> controls;
  Collect(form, controls);
  return controls;
}

long EventIdOf(const Form& form, const Control& control) {
  const std::vector<Control*> controls = AllControls(form);
  const auto at = std::find(controls.begin(), controls.end(), &control);
  return at == controls.end() ? 0 : -static_cast<long>(at - controls.begin()) - 1;
}

Control* ControlOfEventId(const Form& form, long id) {
  const std::vector<Control*> controls = AllControls(form);
  const long index = -id - 1;
  return index >= 0 && index < static_cast<long>(controls.size())
             ? controls[static_cast<std::size_t>(index)]
             : nullptr;
}

}  // namespace kn::ui::win32
