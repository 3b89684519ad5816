// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/error.h"

namespace kn::ui::web {

// The error box, the questions and the information boxes as the page's modal dialogs; the game
// waits for the player's answer as on the desktop (the page keeps every other call out until
// then).
class WebBoxes : public ErrorBox {
 public:
  void Show(const BoxOwner& owner, const std::string& message) override;
  bool Ask(const BoxOwner& owner, const std::string& message) override;
  bool Confirm(const BoxOwner& owner, const std::string& message) override;
  void ShowInfo(const BoxOwner& owner, const InfoText& info) override;
};

}  // namespace kn::ui::web
