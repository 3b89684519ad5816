// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/media_thread.h"

namespace kn::ui::qt {

MediaThread::MediaThread() : context_(new QObject) {
  thread_.setObjectName("media");
  context_->moveToThread(&thread_);
}

MediaThread::~MediaThread() {
  if (thread_.isRunning()) {
    if (last_) QMetaObject::invokeMethod(context_, last_, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  delete context_;
}

void MediaThread::Post(std::function<void()> work) {
  if (!thread_.isRunning()) thread_.start();
  QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}

}  // namespace kn::ui::qt
