// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work put off until the player's first press: it runs on the first key or button
// pressed anywhere in the program, before that press is handled, once, and on nothing else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/first_press.h"

namespace kn::ui::qt {
namespace {

// Notes each press it handles, so that the order of work and press can be seen.
class PressedWidget : public QWidget {
 public:
  explicit PressedWidget(std::vector<std::string>& log) : log_(log) {}

 protected:
  void keyPressEvent(QKeyEvent*) override { log_.push_back("press handled"); }
  void mousePressEvent(QMouseEvent*) override { log_.push_back("press handled"); }

 private:
  std::vector<std::string>& log_;
};

struct Case {
  const char* name;
  std::function<void(QWidget&)> no_press;  // what must not run the work
  std::function<void(QWidget&)> press;
};

void Wheel(QWidget& widget) {
  QWheelEvent wheel({10, 10}, widget.mapToGlobal(QPointF(10, 10)), {}, {0, 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
}

TEST(FirstPress, RunsOnceOnTheFirstPressBeforeItIsHandled) {
  const std::vector<Case> cases{
      {"key after the pointer moved and the wheel turned",
       [](QWidget& w) {
         QTest::mouseMove(&w, {20, 20});
         Wheel(w);
       },
       [](QWidget& w) { QTest::keyPress(&w, Qt::Key_F10); }},
      {"left button after a key was released",
       [](QWidget& w) { QTest::keyRelease(&w, Qt::Key_Alt); },
       [](QWidget& w) {
         QTest::mousePress(&w, Qt::LeftButton, {}, {30, 30});
       }},
      {"right button after the window was focused and repainted",
       [](QWidget& w) {
         w.activateWindow();
         w.setFocus();
         w.repaint();
       },
       [](QWidget& w) {
         QTest::mousePress(&w, Qt::RightButton, {}, {30, 30});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    PressedWidget widget(log);
    widget.resize(100, 100);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    OnFirstPress([&] { log.push_back("work"); });
    c.no_press(widget);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, std::vector<std::string>{});
    c.press(widget);
    c.press(widget);
    EXPECT_EQ(log, (std::vector<std::string>{"work", "press handled", "press handled"}));
  }
}

// Menus are windows of their own: a press there is the player's too.
TEST(FirstPress, CountsAPressInAnOpenMenu) {
  int runs = 0;
  OnFirstPress([&] { ++runs; });
  QMenu menu;
  menu.addAction("Новая игра");
  menu.popup({10, 10});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  QTest::keyPress(&menu, Qt::Key_Down);
  EXPECT_EQ(runs, 1);
  menu.close();
}

}  // namespace
}  // namespace kn::ui::qt
