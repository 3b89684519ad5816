// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The media systems' worker: posted work runs on one thread of its own, in order, the poster
// never waiting; the thread starts with the first post and ends with the last work run there.
#include "ui/worker_thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <string>
#include <vector>

namespace kn::ui {
namespace {

// A loop that waits on a condition, as a platform's waits for its events, and notes on
// which thread each of its steps ran.
class NotingLoop : public WorkerLoop {
 public:
  struct Notes {
    std::mutex mutex;
    std::vector<std::string> steps;
    std::thread::id worker;
  };
  explicit NotingLoop(Notes& notes) : notes_(notes) {}

  void Begin() override {
    Note("begin");
    notes_.worker = std::this_thread::get_id();
  }
  void Wait() override {
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [this] { return wakes_ > 0; });
    wakes_ = 0;
  }
  void Wake() override {
    std::lock_guard lock(mutex_);
    ++wakes_;
    woken_.notify_one();
  }
  void End() override { Note(OnWorker() ? "end on the worker" : "end elsewhere"); }
  void AwaitEnd() override { Note(OnWorker() ? "await on the worker" : "await"); }

 private:
  void Note(const std::string& step) {
    std::lock_guard lock(notes_.mutex);
    notes_.steps.push_back(step);
  }
  bool OnWorker() const { return std::this_thread::get_id() == notes_.worker; }

  Notes& notes_;
  std::mutex mutex_;
  std::condition_variable woken_;
  int wakes_ = 0;
};

TEST(WorkerThreadTest, RunsEachPostOnTheWorkerInOrderAndTheLastWorkBeforeItEnds) {
  NotingLoop::Notes notes;
  std::vector<std::string> ran;  // written on the worker only
  std::promise<void> first_ran;
  {
    WorkerThread worker(std::make_unique<NotingLoop>(notes));
    worker.Finish([&] { ran.push_back("last"); });
    worker.Post([&] {
      ran.push_back(std::this_thread::get_id() == notes.worker ? "1 on the worker" : "1 elsewhere");
      first_ran.set_value();
    });
    // The worker has run out of work and waits: a later post must wake it.
    first_ran.get_future().wait();
    worker.Post([&] { ran.push_back("2"); });
    worker.Post([&] { ran.push_back("3"); });
    EXPECT_TRUE(worker.Started());
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"1 on the worker", "2", "3", "last"}));
  EXPECT_EQ(notes.steps, (std::vector<std::string>{"begin", "await", "end on the worker"}));
}

TEST(WorkerThreadTest, NeverStartsWithoutAPost) {
  NotingLoop::Notes notes;
  bool last_ran = false;
  {
    WorkerThread worker(std::make_unique<NotingLoop>(notes));
    worker.Finish([&] { last_ran = true; });
    EXPECT_FALSE(worker.Started());
  }
  EXPECT_FALSE(last_ran);
  EXPECT_TRUE(notes.steps.empty());
}

}  // namespace
}  // namespace kn::ui
