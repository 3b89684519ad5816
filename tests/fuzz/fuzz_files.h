// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace kn::test {

// The two files of a fuzzer's run, named with extension, in memory where possible: every save
// syncs its file, which on a disk would slow each run down to a crawl. They go when the fuzzer
// ends.
struct FuzzFiles {
  explicit FuzzFiles(const std::string& extension)
      : input(PathOf("in" + extension)), output(PathOf("out" + extension)) {}
  ~FuzzFiles() {
    std::remove(input.c_str());
    std::remove(output.c_str());
  }
  static std::string PathOf(const std::string& name) {
    const std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    return folder + "/kn-fuzz-" + std::to_string(::getpid()) + "-" + name;
  }
  const std::string input;
  const std::string output;
};

}  // namespace kn::test
