// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kn::ui::win32 {

// A thread with a message loop of its own: work posted to it runs there, one piece after
// another in the order posted, while the poster goes on at once. Windows made on it are served
// by its loop. It starts on the first post, so that a game without media never starts it.
class WorkerThread {
 public:
  WorkerThread();
  // Runs the last work (see Finish) and ends the thread. Meanwhile the calling thread still
  // answers what the worker sends its windows, so that neither waits for the other.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> work);
  // Runs last on the thread before it ends: whatever was made there is destroyed there.
  void Finish(std::function<void()> last) { last_ = std::move(last); }

 private:
  void Run();
  // Takes and runs what was posted; false once the thread is to end.
  bool RunPosted();

  HANDLE wake_;   // set whenever work is posted
  HANDLE ended_;  // set when the thread has run its last work
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
  bool ending_ = false;
  std::function<void()> last_;
  std::thread thread_;
};

}  // namespace kn::ui::win32
