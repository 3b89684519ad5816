// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/clock.h"
#include "ui/error.h"
#include "ui/file_dialog.h"
#include "ui/media.h"
#include "ui/random.h"

// Stand-ins for the platform services and a temporary folder: all that a test of the window
// model needs, without the game's window itself.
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

// Paths in UTF-8, as the game keeps them.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// A game path as the game's messages show it: with the system's own separator, a backslash
// on Windows.
std::string Shown(std::string path);
// The names in a folder.
std::set<std::string> Entries(const std::filesystem::path& folder);

// Records every message and information box; questions are answered from a script.
class RecordingErrorBox : public ui::ErrorBox {
 public:
  void Show(const ui::BoxOwner& owner, const std::string& message) override;
  bool Ask(const ui::BoxOwner& owner, const std::string& message) override;
  bool Confirm(const ui::BoxOwner& owner, const std::string& message) override {
    return Ask(owner, message);
  }
  void ShowInfo(const ui::BoxOwner& owner, const ui::InfoText& info) override;
  std::vector<std::string> messages;  // questions too
  std::deque<bool> answers;
  std::vector<ui::InfoText> infos;
  std::vector<ui::BoxOwner> owners;  // of every box, in order
  // Runs while each box is open, as the player's input may come meanwhile.
  std::function<void()> while_open;

 private:
  void Open(const ui::BoxOwner& owner);
};

// Answers file dialogs from a script: a path, or nothing for a cancel.
class ScriptedDialogs : public ui::DialogHost {
 public:
  std::optional<std::string> Run(const ui::FileDialog& dialog) override;
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> shown;    // titles, in order
  std::function<void()> while_open;  // runs while each dialog is open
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

// An application over a clock and boxes of the tests' own, for a window or a keyboard to send
// its input through.
struct AppHarness {
  ui::ManualClock clock;
  ui::ScriptedRandom random;
  RecordingErrorBox errors;
  ScriptedDialogs dialogs;
  RecordingMedia media;
  ui::Application app{{clock, random, errors, dialogs, media}};
};

// Sets an environment variable for one test, and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s(name_, value ? value->c_str() : "");  // an empty value removes it there
#else
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
#endif
  }
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace kn::test
