// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/first_press.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <utility>

namespace kn::ui::qt {
namespace {

// Watches every event of the program, menus and dialogs included, until the first press.
class FirstPress : public QObject {
 public:
  explicit FirstPress(std::function<void()> work) : QObject(qApp), work_(std::move(work)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
        break;
      default:
        return false;
    }
    qApp->removeEventFilter(this);
    deleteLater();
    if (auto work = std::exchange(work_, nullptr)) work();
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void OnFirstPress(std::function<void()> work) {
  new FirstPress(std::move(work));
}

}  // namespace kn::ui::qt
