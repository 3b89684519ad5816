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
constexpr char kDispatcher[] = "kn-dispatcher";

constexpr struct {
  AccessibleRole role;
  QAccessible::Role qt;
} kRoles[] = {{AccessibleRole::kButton, QAccessible::Button},
              {AccessibleRole::kText, QAccessible::StaticText},
              {AccessibleRole::kStatusBar, QAccessible::StatusBar}};

class AccessibleNode : public QAccessibleWidget {
 public:
  AccessibleNode(QWidget* widget, QAccessible::Role role, Control& control, Dispatcher& dispatcher)
      : QAccessibleWidget(widget, role), control_(control), dispatcher_(dispatcher) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromStdString(control_.AccessibleName())
                                  : QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = AccessibleStateOf(control_, nullptr).unavailable ||
                     (Pressable() && BlockedByModalWindow(*widget()));
    return state;
  }
  QStringList actionNames() const override {
    return Pressable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && Pressable() && !BlockedByModalWindow(*widget()))
      DoDefaultAction(control_, dispatcher_);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() && Pressable() ? QStringList{"Space"} : QStringList{};
  }

 private:
  bool Pressable() const { return DefaultActionOf(control_) == AccessibleAction::kPress; }

  Control& control_;
  Dispatcher& dispatcher_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  auto* control = static_cast<Control*>(widget->property(kControl).value<void*>());
  auto* dispatcher = static_cast<Dispatcher*>(widget->property(kDispatcher).value<void*>());
  if (control == nullptr || dispatcher == nullptr) return nullptr;
  for (const auto& [role, qt] : kRoles)
    if (role == AccessibleRoleOf(*control))
      return new AccessibleNode(widget, qt, *control, *dispatcher);
  return nullptr;
}

}  // namespace

void ShowToReaders(QWidget& widget, Control& control, Dispatcher& dispatcher) {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
  widget.setProperty(kControl, QVariant::fromValue(static_cast<void*>(&control)));
  widget.setProperty(kDispatcher, QVariant::fromValue(static_cast<void*>(&dispatcher)));
  // Qt makes a widget's interface as soon as it is first named, to tell readers: that one goes,
  // and the next question finds the node.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace kn::ui::qt
