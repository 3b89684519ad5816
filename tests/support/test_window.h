// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <string>

#include "app/form1.h"
#include "support/fakes.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/random.h"

// Root may read and write any file, so cases about permissions prove nothing as root; the
// test PermissionsAsUser runs them as an unprivileged user instead.
#define KN_SKIP_AS_ROOT() \
  if (::geteuid() == 0) GTEST_SKIP() << "root; PermissionsAsUser runs it as another user"

namespace kn::test {

// The lines of a fresh statistics file with some rows replaced: {row, "key=value"}.
std::string StatsFileWith(std::initializer_list<std::pair<int, std::string>> rows);

// The whole window, headless, in a temporary working folder, with a manual clock,
// scripted draws, a recorded error box, scripted dialogs and recorded media.
class TestWindow {
 public:
  TestWindow();

  void Create() {
    app.Dispatch([this] { form.FormCreate(); });
  }
  void Advance(std::int64_t ms) { app.Loop().Advance(clock, ms); }
  // A click at a point of the client area, taken by whatever lies in front there.
  void ClickAt(int x, int y);
  void ClickCell(int cell);
  void Choose(ui::MenuItem& item);

  std::string Cell(int cell) { return form.game.GetBoard().Cell(cell).Caption(); }
  std::string Label(const std::string& name);
  std::string Board();  // nine characters, '.' for empty
  // What a game is: the board, whose turn is pending, the score and the games counted.
  std::string GameState();
  // Puts marks on the board directly: 'X', '0' or '.' for each of the nine cells.
  void SetBoard(const std::string& cells);
  // A game at level 1 that the player opens and wins with his third "0".
  void WinAGame();
  // Plays the current game out, the player taking the first empty cell each turn; true when
  // it ended.
  bool PlayOut();

  TempDir dir;
  ui::ManualClock clock;
  ui::ScriptedRandom random;
  RecordingErrorBox errors;
  ScriptedDialogs dialogs;
  RecordingMedia media;
  RecordingNews news;  // what the message panel announces
  ui::Application app;
  app::TForm1 form;
};

}  // namespace kn::test
