// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/accessible_canvas.h"

#include <QAccessibleWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/accessible_tree.h"
#include "ui/presentation.h"
#include "ui/qt/announcer.h"
#include "ui/qt/form_canvas.h"

namespace kn::ui::qt {
namespace {

constexpr struct {
  AccessibleRole role;
  QAccessible::Role qt;
} kRoles[] = {
    {AccessibleRole::kWindow, QAccessible::Client},
    {AccessibleRole::kButton, QAccessible::Button},
    {AccessibleRole::kText, QAccessible::StaticText},
    {AccessibleRole::kStatusBar, QAccessible::StatusBar},
    {AccessibleRole::kGroup, QAccessible::Grouping},
    {AccessibleRole::kTabList, QAccessible::PageTabList},
    {AccessibleRole::kTab, QAccessible::PageTab},
    {AccessibleRole::kList, QAccessible::ComboBox},
    {AccessibleRole::kTable, QAccessible::Table},
    {AccessibleRole::kChart, QAccessible::Chart},
};

QAccessible::State ToQtState(const AccessibleState& s) {
  QAccessible::State state;
  state.invisible = s.invisible;
  state.disabled = s.unavailable;
  state.focusable = s.focusable;
  state.focused = s.focused;
  state.selectable = s.selectable;
  state.selected = s.selected;
  state.readOnly = s.read_only;
  return state;
}

int IndexIn(const std::vector<Control*>& nodes, const Control* control) {
  const auto it = std::find(nodes.begin(), nodes.end(), control);
  return it == nodes.end() ? -1 : static_cast<int>(it - nodes.begin());
}

// The child of a node (its children) at a point of the screen, the frontmost first.
QAccessibleInterface* ChildAt(const QAccessibleInterface& node, int x, int y) {
  for (int i = node.childCount() - 1; i >= 0; --i)
    if (QAccessibleInterface* child = node.child(i);
        child != nullptr && child->rect().contains(x, y))
      return child;
  return nullptr;
}

// One node of the model's tree; it stands for its control alone and has no object of its own.
class AccessibleNode : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  AccessibleNode(FormCanvas& canvas, AccessibleCanvas& tree, Control& control)
      : canvas_(canvas), tree_(tree), control_(control) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return canvas_.window()->windowHandle(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override { return ChildAt(*this, x, y); }
  QAccessibleInterface* parent() const override { return tree_.ParentOf(control_); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<Control*> children = AccessibleChildren(control_);
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return tree_.NodeOf(*children[static_cast<std::size_t>(index)]);
  }
  int childCount() const override { return static_cast<int>(AccessibleChildren(control_).size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* node = dynamic_cast<const AccessibleNode*>(child);
    return node == nullptr ? -1 : IndexIn(AccessibleChildren(control_), &node->control_);
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromStdString(control_.AccessibleName()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const Rect r = DrawnRect(
        control_, [this](const TabbedNotebook& notebook) { return canvas_.TabRowsOf(notebook); });
    return {canvas_.mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height)};
  }
  QAccessible::Role role() const override {
    const AccessibleRole role = AccessibleRoleOf(control_);
    for (const auto& [model, qt] : kRoles)
      if (model == role) return qt;
    return QAccessible::NoRole;
  }
  QAccessible::State state() const override { return ToQtState(State()); }
  AccessibleState State() const { return AccessibleStateOf(control_, canvas_.ReaderFocus()); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface &&
        DefaultActionOf(control_) != AccessibleAction::kNone)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) DoDefaultAction(control_, canvas_.Input());
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() && DefaultActionOf(control_) == AccessibleAction::kPress
               ? QStringList{"Space"}
               : QStringList{};
  }

  // What readers were last told of the node, to tell them only of a change.
  std::string told_name;
  AccessibleState told_state;

 private:
  FormCanvas& canvas_;
  AccessibleCanvas& tree_;
  Control& control_;
};

// The canvas itself: the form's nodes, then the announcer's status bar.
class CanvasInterface : public QAccessibleWidget {
 public:
  CanvasInterface(FormCanvas& canvas, AccessibleCanvas& tree)
      : QAccessibleWidget(&canvas, QAccessible::Client), canvas_(canvas), tree_(tree) {}

  int childCount() const override { return Nodes() + 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == Nodes()) return QAccessible::queryAccessibleInterface(&canvas_.News());
    const std::vector<Control*> children = AccessibleChildren(canvas_.Model());
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return tree_.NodeOf(*children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == &canvas_.News()) return Nodes();
    for (int i = 0; i < Nodes(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override { return ChildAt(*this, x, y); }
  QAccessibleInterface* focusChild() const override {
    const Control* focus = canvas_.ReaderFocus();
    return focus != nullptr ? tree_.NodeOf(*focus) : nullptr;
  }

 private:
  int Nodes() const { return static_cast<int>(AccessibleChildren(canvas_.Model()).size()); }

  FormCanvas& canvas_;
  AccessibleCanvas& tree_;
};

std::map<FormCanvas*, AccessibleCanvas*>& Trees() {
  static std::map<FormCanvas*, AccessibleCanvas*> trees;
  return trees;
}

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  auto* canvas = dynamic_cast<FormCanvas*>(object);
  if (canvas == nullptr) return nullptr;
  const auto it = Trees().find(canvas);
  return it == Trees().end() ? nullptr : new CanvasInterface(*canvas, *it->second);
}

}  // namespace

AccessibleCanvas::AccessibleCanvas(FormCanvas& canvas) : canvas_(canvas) {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
  Trees()[&canvas] = this;
}

AccessibleCanvas::~AccessibleCanvas() {
  Trees().erase(&canvas_);
  for (const auto& [control, id] : nodes_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleCanvas::NodeOf(const Control& control) {
  if (const auto it = nodes_.find(&control); it != nodes_.end())
    return QAccessible::accessibleInterface(it->second);
  auto* node = new AccessibleNode(canvas_, *this, const_cast<Control&>(control));
  node->told_name = control.AccessibleName();
  node->told_state = node->State();
  nodes_[&control] = QAccessible::registerAccessibleInterface(node);
  return node;
}

QAccessibleInterface* AccessibleCanvas::ParentOf(const Control& control) {
  const Container* parent = control.Parent();
  if (parent == nullptr || parent == &canvas_.Model())
    return QAccessible::queryAccessibleInterface(&canvas_);
  return NodeOf(*parent);
}

// Readers take a name change for news only of the control they are on (and Orca 43 not even
// then), so news goes out through the announcer; these keep what a reader shows in step.
void AccessibleCanvas::Changed(const Control& control) {
  const auto it = nodes_.find(&control);
  if (it == nodes_.end()) return;
  auto* node = static_cast<AccessibleNode*>(QAccessible::accessibleInterface(it->second));
  if (const std::string name = control.AccessibleName(); name != node->told_name) {
    node->told_name = name;
    QAccessibleEvent renamed(node, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  // Only a real change: a flood of events that change nothing makes a reader drop real news.
  const AccessibleState state = node->State();
  if (state == node->told_state) return;
  QAccessible::State changed;
  changed.disabled = state.unavailable != node->told_state.unavailable;
  changed.invisible = state.invisible != node->told_state.invisible;
  changed.selected = state.selected != node->told_state.selected;
  changed.focused = state.focused != node->told_state.focused;
  node->told_state = state;
  QAccessibleStateChangeEvent event(node, changed);
  QAccessible::updateAccessibility(&event);
}

void AccessibleCanvas::ChangedAll() {
  for (const auto& [control, id] : nodes_) Changed(*control);
}

void AccessibleCanvas::FocusMoved() {
  const Control* focus = canvas_.ReaderFocus();
  if (focus == told_focus_) return;
  told_focus_ = focus;
  if (focus == nullptr) return;
  QAccessibleEvent event(NodeOf(*focus), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace kn::ui::qt
