// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/accessible_control.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "ui/accessible_tree.h"
#include "ui/qt/control_widget.h"

namespace kn::ui::qt {
namespace {

constexpr char kControl[] = "kn-control";

constexpr struct {
  AccessibleRole role;
  QAccessible::Role qt;
} kRoles[] = {{AccessibleRole::kButton, QAccessible::Button},
              {AccessibleRole::kText, QAccessible::StaticText},
              {AccessibleRole::kStatusBar, QAccessible::StatusBar}};

class AccessibleNode : public QAccessibleWidget {
 public:
  AccessibleNode(QWidget* widget, QAccessible::Role role, const Control& control)
      : QAccessibleWidget(widget, role), control_(control) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromStdString(control_.AccessibleName())
                                  : QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = Pressable() && !Input()->TakesInput();
    return state;
  }
  QStringList actionNames() const override {
    return Pressable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && Pressable()) Input()->Activate();
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() && Pressable() ? QStringList{"Space"} : QStringList{};
  }

 private:
  // What can be pressed has a widget that takes the press as the mouse's, through the model
  // once no modal window blocks it.
  bool Pressable() const {
    return DefaultActionOf(control_) == AccessibleAction::kPress && Input() != nullptr;
  }
  ControlWidget* Input() const { return dynamic_cast<ControlWidget*>(widget()); }

  const Control& control_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const auto* control = static_cast<const Control*>(widget->property(kControl).value<void*>());
  if (control == nullptr) return nullptr;
  for (const auto& [role, qt] : kRoles)
    if (role == AccessibleRoleOf(*control)) return new AccessibleNode(widget, qt, *control);
  return nullptr;
}

}  // namespace

void ShowToReaders(QWidget& widget, const Control& control) {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
  widget.setProperty(kControl,
                     QVariant::fromValue(const_cast<void*>(static_cast<const void*>(&control))));
  // Qt makes a widget's interface as soon as it is first named, to tell readers: that one goes,
  // and the next question finds the node.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace kn::ui::qt
