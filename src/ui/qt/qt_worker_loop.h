// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEventLoop>
#include <memory>
#include <mutex>

#include "ui/worker_thread.h"

namespace kn::ui::qt {

// A worker's wait in a Qt event loop of its own, which the media players made there need for
// their signals and timers.
class QtWorkerLoop : public WorkerLoop {
 public:
  void Begin() override;
  void Wait() override { loop_->exec(); }
  // A quit posted before the loop runs ends its next run at once.
  void Wake() override;
  void End() override;

 private:
  std::mutex mutex_;  // a wake may come while the loop ends
  std::unique_ptr<QEventLoop> loop_;
};

}  // namespace kn::ui::qt
