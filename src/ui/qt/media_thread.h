// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QThread>
#include <functional>

namespace kn::ui::qt {

// A thread with an event loop of its own for the media system: work posted to it runs there,
// one piece after another in the order posted, while the poster goes on at once. It starts
// on the first post, so that a game without media never starts it.
class MediaThread {
 public:
  MediaThread();
  // Runs the last work (see Finish) and waits for the thread to end.
  ~MediaThread();
  MediaThread(const MediaThread&) = delete;
  MediaThread& operator=(const MediaThread&) = delete;

  void Post(std::function<void()> work);
  bool Started() const { return thread_.isRunning(); }
  // Runs last on the thread before it ends: whatever was made there is destroyed there.
  void Finish(std::function<void()> last) { last_ = std::move(last); }

 private:
  QThread thread_;
  QObject* context_;  // lives on the thread; work runs in its name
  std::function<void()> last_;
};

}  // namespace kn::ui::qt
