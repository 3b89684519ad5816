// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/loop_driver.h"

#include <emscripten/emscripten.h>

namespace kn::ui::web {
namespace {

// ms < 0: none is due.
EM_JS(void, PageArmTimer, (double ms), { Module.knPage.armTimer(ms); });

LoopDriver* driver = nullptr;

}  // namespace

LoopDriver::LoopDriver(EventLoop& loop) : loop_(loop) {
  driver = this;
  loop_.OnScheduleChanged = [this] { Rearm(); };
  Rearm();
}

LoopDriver::~LoopDriver() {
  loop_.OnScheduleChanged = nullptr;
  PageArmTimer(-1);
  driver = nullptr;
}

void LoopDriver::Rearm() {
  const std::optional<std::int64_t> wait = loop_.WaitMs();
  PageArmTimer(wait ? static_cast<double>(*wait) : -1.0);
}

}  // namespace kn::ui::web

extern "C" EMSCRIPTEN_KEEPALIVE void kn_timer() {
  if (kn::ui::web::driver != nullptr) kn::ui::web::driver->RunDue();
}
