// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/message_loop.h"

#include <stdexcept>

namespace kn::ui::win32 {

MessageLoop::MessageLoop()
    : wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      ended_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (wake_ == nullptr || ended_ == nullptr) throw std::runtime_error("no events for a thread");
}

MessageLoop::~MessageLoop() {
  CloseHandle(wake_);
  CloseHandle(ended_);
}

void MessageLoop::Wait() {
  MsgWaitForMultipleObjects(1, &wake_, FALSE, INFINITE, QS_ALLINPUT);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The worker's windows may be children of this thread's windows, and Windows then sends this
// thread messages on the worker's behalf: they are answered while waiting.
void MessageLoop::AwaitEnd() {
  while (MsgWaitForMultipleObjects(1, &ended_, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace kn::ui::win32
