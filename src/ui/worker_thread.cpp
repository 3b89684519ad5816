// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/worker_thread.h"

namespace kn::ui {

WorkerThread::WorkerThread(std::unique_ptr<WorkerLoop> loop) : loop_(std::move(loop)) {}

WorkerThread::~WorkerThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  Wake();
  loop_->AwaitEnd();
  thread_.join();
}

void WorkerThread::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  Wake();
}

// Before Begin the worker has not looked at the queue yet, and so needs no wake.
void WorkerThread::Wake() {
  if (begun_) loop_->Wake();
}

bool WorkerThread::RunPosted() {
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(mutex_);
      if (posted_.empty()) return !ending_;
      work = std::move(posted_.front());
      posted_.pop_front();
    }
    work();
  }
}

void WorkerThread::Run() {
  loop_->Begin();
  begun_ = true;
  while (RunPosted()) loop_->Wait();
  if (last_) last_();
  loop_->End();
}

}  // namespace kn::ui
