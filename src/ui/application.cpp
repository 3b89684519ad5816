// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <exception>

#include "ui/modal_block.h"

namespace kn::ui {

Application::Application(const Services& services)
    : Component("Application"), services_(services), loop_(services.clock, *this) {}

void Application::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
}

void Application::SetMainWindow(Form& window) {
  main_window_ = &window;
  AddWindow(window);
}

void Application::ShowError(const std::string& message) {
  const ModalBlock block(windows_);
  services_.error_box.Show(MainOwner(), message);
}

bool Application::AskError(const std::string& message) {
  const ModalBlock block(windows_);
  return services_.error_box.Ask(MainOwner(), message);
}

bool Application::Confirm(const Form& asker, const std::string& message) {
  const ModalBlock block(windows_);
  return services_.error_box.Confirm(OwnerOf(asker), message);
}

void Application::ShowInfo(const InfoText& info) {
  const ModalBlock block(windows_);
  services_.error_box.ShowInfo(MainOwner(), info);
}

std::optional<std::string> Application::BlockingDialogs::Run(const FileDialog& dialog) {
  const ModalBlock block(app_.windows_);
  return app_.services_.dialogs.Run(dialog);
}

}  // namespace kn::ui
