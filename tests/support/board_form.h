// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "ui/controls.h"

namespace kn::test {

// A message panel over a board of nine cells played as a key grid, and a bevel that locks the
// board when in front; each click is recorded by the name of what took it.
struct BoardForm {
  BoardForm() {
    form.Add(cover);
    form.Add(message);
    message.SetOnClick([this] { clicks.push_back("message"); });
    ui::KeyGrid::Places places{};
    for (int i = 0; i < 9; ++i) {
      cells[i] = std::make_unique<ui::SpeedButton>(
          "cell " + std::to_string(i + 1), ui::Rect{10 + 60 * (i % 3), 50 + 45 * (i / 3), 50, 40});
      form.Add(*cells[i]);
      cells[i]->SetOnClick([this, i] { clicks.push_back(cells[i]->Name()); });
      places[i] = cells[i].get();
    }
    form.SetKeyGrid(ui::KeyGrid(places));
  }

  AppHarness harness;
  ui::Application& app = harness.app;
  ui::Form form{"Form1", 200, 190};
  ui::Bevel cover{"Bevel1", {0, 45, 200, 140}};
  ui::Panel message{"Inform", {10, 5, 180, 35}};
  std::unique_ptr<ui::SpeedButton> cells[9];
  std::vector<std::string> clicks;
};

}  // namespace kn::test
