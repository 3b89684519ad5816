// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/worker_thread.h"

namespace kn::ui::win32 {

// A worker's wait in a message loop of its own: windows made on the worker are served by it.
class MessageLoop : public WorkerLoop {
 public:
  MessageLoop();
  ~MessageLoop() override;
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;

  void Wait() override;
  void Wake() override { SetEvent(wake_); }
  void End() override { SetEvent(ended_); }
  // The calling thread still answers what the worker sends its windows, so that neither
  // waits for the other.
  void AwaitEnd() override;

 private:
  HANDLE wake_;   // set whenever work is posted
  HANDLE ended_;  // set when the thread has run its last work
};

}  // namespace kn::ui::win32
