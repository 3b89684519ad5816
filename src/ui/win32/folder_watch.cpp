// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/folder_watch.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "ui/utf8_path.h"

namespace kn::ui::win32 {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kClassName[] = L"KrestikiNolikiFolderWatch";
constexpr UINT kChanged = WM_APP + 1;
constexpr DWORD kWhatChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE;

fs::path NearestExistingFolder(const fs::path& file) {
  std::error_code error;
  fs::path folder = fs::absolute(file, error).parent_path();
  while (!folder.empty() && !fs::is_directory(folder, error) && folder != folder.parent_path())
    folder = folder.parent_path();
  return folder;
}

}  // namespace

FolderWatch::FolderWatch(const std::vector<std::string>& files, std::function<void()> changed)
    : changed_(std::move(changed)) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);  // fails harmlessly when registered before
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            window_class.hInstance, nullptr);
  if (window_ == nullptr) throw std::runtime_error("no window for the watch over the media");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  handles_.push_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::vector<fs::path> folders;
  for (const std::string& file : files) {
    const fs::path folder = NearestExistingFolder(PathFromUtf8(file));
    if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end())
      continue;
    folders.push_back(folder);
    const HANDLE handle = FindFirstChangeNotificationW(folder.c_str(), TRUE, kWhatChanges);
    // A folder Windows will not watch (a drive gone) leaves its files unseen, not the game.
    if (handle != INVALID_HANDLE_VALUE) handles_.push_back(handle);
  }
  thread_ = std::thread([this] { Wait(); });
}

FolderWatch::~FolderWatch() {
  SetEvent(handles_.front());
  thread_.join();
  DestroyWindow(window_);
  CloseHandle(handles_.front());
  for (std::size_t i = 1; i < handles_.size(); ++i) FindCloseChangeNotification(handles_[i]);
}

void FolderWatch::Wait() {
  for (;;) {
    const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(handles_.size()), handles_.data(),
                                               FALSE, INFINITE);
    const DWORD index = woken - WAIT_OBJECT_0;
    if (index == 0 || index >= handles_.size()) return;  // stopped, or the wait failed
    // The word of a burst of changes goes once: the files are looked at once after it.
    if (!word_pending_.exchange(true)) PostMessageW(window_, kChanged, 0, 0);
    FindNextChangeNotification(handles_[index]);
  }
}

LRESULT CALLBACK FolderWatch::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kChanged) {
    auto* watch = reinterpret_cast<FolderWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (watch == nullptr) return 0;
    watch->word_pending_ = false;
    watch->changed_();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace kn::ui::win32
