// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kn::ui {

// How a worker thread waits between pieces of work. The media players made on the worker
// need the platform's own event or message loop there, so each skin waits in that loop.
class WorkerLoop {
 public:
  virtual ~WorkerLoop() = default;
  // On the worker, before anything else runs there.
  virtual void Begin() {}
  // On the worker: serves the platform's loop until woken (at least once a wake has come
  // since the last wait began, even one that came before it).
  virtual void Wait() = 0;
  // From any thread, once Begin has returned.
  virtual void Wake() = 0;
  // On the worker, after its last work.
  virtual void End() {}
  // On the owner's thread, before it joins the worker: a loop whose thread the worker may
  // send to answers it meanwhile.
  virtual void AwaitEnd() {}
};

// A thread with a loop of its own: work posted to it runs there, one piece after another in
// the order posted, while the poster goes on at once. It starts on the first post, so that a
// game without media never starts it.
class WorkerThread {
 public:
  explicit WorkerThread(std::unique_ptr<WorkerLoop> loop);
  // Runs the last work (see Finish) and waits for the thread to end.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> work);
  bool Started() const { return thread_.joinable(); }
  // Runs last on the thread before it ends: whatever was made there is destroyed there.
  void Finish(std::function<void()> last) { last_ = std::move(last); }

 private:
  void Run();
  // Takes and runs what was posted; false once the thread is to end.
  bool RunPosted();
  void Wake();

  std::unique_ptr<WorkerLoop> loop_;
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
  bool ending_ = false;
  std::atomic<bool> begun_ = false;  // the loop may be woken
  std::function<void()> last_;
  std::thread thread_;
};

}  // namespace kn::ui
