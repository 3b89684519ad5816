// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/deep_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace kn::test {
namespace {

// Every name of a folder but "." and "..", read through a handle of its own.
std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  DIR* listing = ::fdopendir(::dup(folder));
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  return names;
}

void RemoveIn(int parent, const std::string& name) {
  if (::unlinkat(parent, name.c_str(), 0) == 0 || (errno != EISDIR && errno != EPERM)) return;
  const int folder =
      ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  for (const std::string& inside : NamesIn(folder)) RemoveIn(folder, inside);
  ::close(folder);
  ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

DeepFolder::DeepFolder(std::size_t path_bytes)
    : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  std::size_t made = std::filesystem::current_path().native().size();
  for (int level = 0; made <= path_bytes; ++level) {
    name_ = std::to_string(level) + "-" + std::string(200, 'x');
    EXPECT_EQ(::mkdirat(fd_, name_.c_str(), 0755), 0) << name_;
    const int below = ::openat(fd_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(below, 0) << name_;
    ::close(fd_);
    fd_ = below;
    made += 1 + name_.size();
  }
}

DeepFolder::~DeepFolder() {
  ::close(fd_);
}

void DeepFolder::Enter() const {
  EXPECT_EQ(::fchdir(fd_), 0);
}

void RemoveTree(const std::filesystem::path& folder) {
  RemoveIn(AT_FDCWD, folder.string());
}

}  // namespace kn::test
