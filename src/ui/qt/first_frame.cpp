// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

namespace kn::ui::qt {
namespace {

// A widget window draws itself while it handles its first expose; the work comes after.
class FirstExpose : public QObject {
 public:
  FirstExpose(QWindow* window, std::function<void()> work)
      : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(work_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWindow* window, std::function<void()> work) {
  new FirstExpose(window, std::move(work));
}

}  // namespace kn::ui::qt
