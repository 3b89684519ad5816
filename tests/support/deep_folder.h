// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace kn::test {

// A folder made below the working directory, so deep that its absolute path is longer than
// the system lets any path be: each level is made and opened by the handle of the one above,
// as no path could name it.
class DeepFolder {
 public:
  // Deeper than path_bytes.
  explicit DeepFolder(std::size_t path_bytes);
  ~DeepFolder();
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  // Makes it the working directory.
  void Enter() const;
  const std::string& Name() const { return name_; }  // its own name, the last level's

 private:
  int fd_ = -1;
  std::string name_;
};

// Removes a folder and all in it, however deep, a level at a time by handles.
void RemoveTree(const std::filesystem::path& folder);

}  // namespace kn::test
