// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/form1.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/random.h"

// Root may read and write any file, so cases about permissions prove nothing as root; the
// test PermissionsAsUser runs them as an unprivileged user instead.
#define KN_SKIP_AS_ROOT() \
  if (::geteuid() == 0) GTEST_SKIP() << "root; PermissionsAsUser runs it as another user"

namespace kn::test {

// A fresh temporary folder that is the working directory for the test's lifetime.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// The names in a folder.
std::set<std::string> Entries(const std::filesystem::path& folder);
// The lines of a fresh statistics file with some rows replaced: {row, "key=value"}.
std::string StatsFileWith(std::initializer_list<std::pair<int, std::string>> rows);

// Records every message and information box; questions are answered from a script.
class RecordingErrorBox : public ui::ErrorBox {
 public:
  void Show(const std::string& message) override { messages.push_back(message); }
  bool Ask(const std::string& message) override;
  bool Confirm(const std::string& message) override { return Ask(message); }
  void ShowInfo(const ui::InfoText& info) override { infos.push_back(info); }
  std::vector<std::string> messages;  // questions too
  std::deque<bool> answers;
  std::vector<ui::InfoText> infos;
};

// Answers file dialogs from a script: a path, or nothing for a cancel.
class ScriptedDialogs : public ui::DialogHost {
 public:
  std::optional<std::string> Run(const ui::FileDialog& dialog) override;
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> shown;  // titles, in order
};

// Records what each player was asked to do: "MP open Data base/Sound/Cpu.wav" etc.
class RecordingMedia : public ui::MediaBackend {
 public:
  void Open(const ui::MediaPlayer& player) override { Record(player, "open"); }
  void Play(const ui::MediaPlayer& player) override { Record(player, "play"); }
  void Stop(const ui::MediaPlayer& player) override { Record(player, "stop"); }
  std::vector<std::string> calls;

 private:
  void Record(const ui::MediaPlayer& player, const char* what) {
    calls.push_back(player.Name() + " " + what + " " + player.FileName());
  }
};

// What a screen reader is told to say at once, in order.
class RecordingNews : public ui::View {
 public:
  void Changed() override {}
  void Announced(const std::string& news) override { heard.push_back(news); }
  std::vector<std::string> heard;
};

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
  // Puts marks on the board directly: 'X', '0' or '.' for each of the nine cells.
  void SetBoard(const std::string& cells);
  // A game at level 1 that the player opens and wins with his third "0".
  void WinAGame();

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
