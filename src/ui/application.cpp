// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <exception>

namespace kn::ui {

Application::Application(const Services& services)
    : Component("Application"), services_(services), loop_(services.clock, *this) {}

void Application::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    services_.error_box.Show(MainOwner(), error.what());
  }
}

}  // namespace kn::ui
