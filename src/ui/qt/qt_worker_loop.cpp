// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_worker_loop.h"

#include <QThread>

namespace kn::ui::qt {

void QtWorkerLoop::Begin() {
  QThread::currentThread()->setObjectName("media");
  std::lock_guard lock(mutex_);
  loop_ = std::make_unique<QEventLoop>();
}

void QtWorkerLoop::Wake() {
  std::lock_guard lock(mutex_);
  if (loop_) QMetaObject::invokeMethod(loop_.get(), &QEventLoop::quit, Qt::QueuedConnection);
}

void QtWorkerLoop::End() {
  std::lock_guard lock(mutex_);
  loop_.reset();
}

}  // namespace kn::ui::qt
