// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/box_owner.h"

namespace kn::ui {

// What a handler throws when a step fails; the dispatcher shows its text in the error box.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// What an information box shows: its caption, a heading and the paragraphs under it.
struct InfoText {
  std::string caption;
  std::string heading;
  std::vector<std::string> paragraphs;
};

// The error box: a modal message box in the program, a recorded list in tests. The program's
// information boxes are modal in the same way and come the same way. Each box belongs to the
// window it is shown from.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void Show(const BoxOwner& owner, const std::string& message) = 0;
  // The error box with the answers "Да" and "Нет"; true for "Да".
  virtual bool Ask(const BoxOwner& owner, const std::string& message) = 0;
  // A question of the game's own, not about an error: the same answers, a question's icon.
  virtual bool Confirm(const BoxOwner& owner, const std::string& message) = 0;
  // An information box, closed by its one button, Enter or Escape.
  virtual void ShowInfo(const BoxOwner& owner, const InfoText& info) = 0;
};

}  // namespace kn::ui
