// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "ui/utf8_path.h"
#ifndef _WIN32
#include "support/deep_folder.h"
#endif

namespace kn::test {

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() / ("kn-test-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  std::filesystem::current_path(previous_);
#ifdef _WIN32
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
#else
  RemoveTree(path_);  // also what lies deeper than a path can name
#endif
}

void WriteFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path p = ui::PathFromUtf8(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(ui::PathFromUtf8(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Shown(std::string path) {
#ifdef _WIN32
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return path;
}

std::set<std::string> Entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    names.insert(ui::Utf8FromPath(entry.path().filename()));
  return names;
}

void RecordingErrorBox::Show(const ui::BoxOwner& owner, const std::string& message) {
  Open(owner);
  messages.push_back(message);
}

void RecordingErrorBox::ShowInfo(const ui::BoxOwner& owner, const ui::InfoText& info) {
  Open(owner);
  infos.push_back(info);
}

bool RecordingErrorBox::Ask(const ui::BoxOwner& owner, const std::string& message) {
  Open(owner);
  messages.push_back(message);
  if (answers.empty()) ADD_FAILURE() << "unexpected question " << message;
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingErrorBox::Open(const ui::BoxOwner& owner) {
  owners.push_back(owner);
  if (while_open) while_open();
}

std::optional<std::string> ScriptedDialogs::Run(const ui::FileDialog& dialog) {
  shown.push_back(dialog.GetSettings().title);
  if (while_open) while_open();
  if (answers.empty()) ADD_FAILURE() << "unexpected dialog " << dialog.GetSettings().title;
  if (answers.empty()) return std::nullopt;
  std::optional<std::string> answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace kn::test
