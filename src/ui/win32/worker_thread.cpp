// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/worker_thread.h"

#include <stdexcept>

namespace kn::ui::win32 {

WorkerThread::WorkerThread()
    : wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      ended_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (wake_ == nullptr || ended_ == nullptr) throw std::runtime_error("no events for a thread");
}

WorkerThread::~WorkerThread() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    SetEvent(wake_);
    // The worker's windows may be children of this thread's windows, and Windows then sends
    // this thread messages on the worker's behalf: they are answered while waiting.
    while (MsgWaitForMultipleObjects(1, &ended_, FALSE, INFINITE, QS_SENDMESSAGE) !=
           WAIT_OBJECT_0) {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    thread_.join();
  }
  CloseHandle(wake_);
  CloseHandle(ended_);
}

void WorkerThread::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  SetEvent(wake_);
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
  while (RunPosted()) {
    MsgWaitForMultipleObjects(1, &wake_, FALSE, INFINITE, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (last_) last_();
  SetEvent(ended_);
}

}  // namespace kn::ui::win32
