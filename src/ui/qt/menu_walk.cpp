// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/menu_walk.h"

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace kn::ui::qt {
namespace {

// Tells readers that the focus is on the open menu's highlighted item.
void TellHighlight() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr || menu->activeAction() == nullptr) return;
  QAccessibleEvent focus(menu, QAccessible::Focus);
  focus.setChild(static_cast<int>(menu->actions().indexOf(menu->activeAction())));
  QAccessible::updateAccessibility(&focus);
}

// On Wayland a menu is a popup of the window. kwin_wayland moves the keyboard into a popup that
// grabs it; when Left or Right replaces the menu by the next, the keyboard leaves the program
// until the compositor gives it back to the window, and Qt, taking the program for inactive in
// between, closes every menu, the new one too. A popup that does not grab leaves the keyboard
// with the window, as weston does anyway, and Qt hands the keys to the open menu itself. Qt
// makes a tooltip's window such a popup.
void LeaveKeyboardWithWindow(QMenu& menu) {
  menu.winId();
  QWindow* popup = menu.windowHandle();
  popup->setFlags((popup->flags() & ~Qt::WindowType_Mask) | Qt::ToolTip);
}

}  // namespace

void InstallMenuWalk(QMainWindow& window) {
  if (QGuiApplication::platformName().startsWith("wayland"))
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) LeaveKeyboardWithWindow(*menu);
  // When Left or Right opens the next menu, Qt hands the keyboard's focus to the menu bar and
  // back to the window's control on the way, and tells readers so: a reader then speaks that
  // control, not the highlighted item. Once Qt has opened the menu, readers hear where the
  // highlight is.
  auto* tell = new QTimer(&window);
  tell->setSingleShot(true);
  tell->setInterval(0);
  QObject::connect(tell, &QTimer::timeout, TellHighlight);
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
    QObject::connect(menu, &QMenu::aboutToShow, tell, qOverload<>(&QTimer::start));
}

void OpenFirstMenu(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
}

}  // namespace kn::ui::qt
