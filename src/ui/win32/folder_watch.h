// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kn::ui::win32 {

// Tells the window's thread when any of some files may have come, gone or changed, so that
// the game need not look at them every few milliseconds. Windows watches folders, not files:
// for each file, the nearest of its folders that exists is watched with all beneath it, which
// sees the file's folders made later too. A thread of its own waits for Windows' word and
// hands it over as a message; changed runs on the thread that made the watch.
class FolderWatch {
 public:
  // files: UTF-8 paths, relative to the working folder or whole.
  FolderWatch(const std::vector<std::string>& files, std::function<void()> changed);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Wait();

  std::function<void()> changed_;
  std::vector<HANDLE> handles_;  // the stop event first, then one per folder watched
  HWND window_;                  // message-only: receives the word of a change
  std::atomic<bool> word_pending_ = false;
  std::thread thread_;
};

}  // namespace kn::ui::win32
