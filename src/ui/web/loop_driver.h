// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/timer.h"

namespace kn::ui::web {

// Drives the game's timers with one timeout of the page, armed at the loop's next due time:
// nothing runs while nothing is due.
class LoopDriver {
 public:
  explicit LoopDriver(EventLoop& loop);
  ~LoopDriver();
  LoopDriver(const LoopDriver&) = delete;
  LoopDriver& operator=(const LoopDriver&) = delete;
  void RunDue() { loop_.RunDue(); }

 private:
  void Rearm();
  EventLoop& loop_;
};

}  // namespace kn::ui::web
