// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/accessible_control.h"

#include <QAccessibleWidget>

#include "ui/qt/control_widget.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

// Gives Qt's accessibility layer interfaces for widgets that are also a ControlWidget, and for
// status bars. Once the factory is installed, Qt hands objects to MakeAccessible, which picks the
// interface by the object's type. A control's interface keeps no state of its own: it asks
// TakesInput() at each query and passes a press to Activate().
class AccessibleControl : public QAccessibleWidget {
 public:
  AccessibleControl(QWidget* widget, ControlWidget& control)
      : QAccessibleWidget(widget, QAccessible::Button), control_(control) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = !control_.TakesInput();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) control_.Activate();
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{"Space"} : QStringList{};
  }

 private:
  ControlWidget& control_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // ControlWidget does not derive from QObject, so only dynamic_cast can reach it from the object.
  if (auto* control = dynamic_cast<ControlWidget*>(object); widget != nullptr && control != nullptr)
    return new AccessibleControl(widget, *control);
  if (auto* bar = dynamic_cast<StatusBarWidget*>(object))
    return new QAccessibleWidget(bar, QAccessible::StatusBar);
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // The initializer of a static runs once, so later calls install nothing.
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace kn::ui::qt
