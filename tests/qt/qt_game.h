// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <memory>
#include <string>

#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/form_canvas.h"
#include "ui/qt/qt_window.h"

namespace kn::ui::qt {

// A desktop's dark theme: light text on dark faces.
inline QPalette DarkDesktopPalette() {
  const QColor button(0x35, 0x35, 0x35), window(0x2A, 0x2A, 0x2A);
  QPalette dark(button, window);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  return dark;
}

// The window of the headless game in real widgets, active, so that its shortcuts work.
struct QtGame {
  QtGame() {
    TestQtApp<QApplication>();
    w.Create();
    window = std::make_unique<QtWindow>(w.app, w.form.Form1);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  game::Board& board() { return w.form.game.GetBoard(); }
  FormCanvas& canvas() { return *window->Client(); }
  QAccessibleInterface* Node(const Control& control) { return canvas().ReaderNode(control); }
  QAccessibleInterface* CellNode(int cell) { return Node(board().Cell(cell)); }
  QAccessibleInterface* InformNode() { return Node(w.form.game.Inform); }
  QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  // Where the canvas draws a control, as its reader's node tells it.
  QRect Where(const Control& control) {
    const QRect screen = Node(control)->rect();
    return {canvas().mapFromGlobal(screen.topLeft()), screen.size()};
  }
  // Whether a reader finds the control among its parent's children: those the window shows.
  bool Listed(const Control& control) {
    QAccessibleInterface* node = Node(control);
    return node->parent()->indexOfChild(node) >= 0;
  }
  void Click(const Control& control) {
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, Where(control).center());
  }
  // The keyboard on a control, as a press of the pointer there would put it.
  void FocusOn(const Control& control) {
    canvas().setFocus(Qt::MouseFocusReason);
    canvas().Keys().Pressed(&control);
  }
  const Control* Focused() { return canvas().Keys().Focus(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window.get(), static_cast<Qt::Key>(key),
                    modifiers);
  }
  void NewGame(int draw) {
    w.random.Script({draw});
    w.Choose(w.form.N2);
  }

  test::TestWindow w;
  std::unique_ptr<QtWindow> window;
};

}  // namespace kn::ui::qt
