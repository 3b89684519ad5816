// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/loop_driver.h"

#include <stdexcept>

namespace kn::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KrestikiNolikiLoop";
constexpr UINT_PTR kTimerId = 1;

}  // namespace

LoopDriver::LoopDriver(EventLoop& loop) : loop_(loop) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);  // fails harmlessly when a driver registered it before
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            window_class.hInstance, nullptr);
  if (window_ == nullptr) throw std::runtime_error("no window for the game's timers");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  loop_.OnScheduleChanged = [this] { Rearm(); };
  Rearm();
}

LoopDriver::~LoopDriver() {
  loop_.OnScheduleChanged = nullptr;
  DestroyWindow(window_);
}

void LoopDriver::Rearm() {
  const std::optional<std::int64_t> wait = loop_.WaitMs();
  if (!wait) {
    KillTimer(window_, kTimerId);
    return;
  }
  // Windows rounds a shorter wait up to its own minimum (10 ms), below the game's 16 ms.
  SetTimer(window_, kTimerId, static_cast<UINT>(*wait), nullptr);  // replaces the one armed
}

LRESULT CALLBACK LoopDriver::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && wparam == kTimerId) {
    auto* driver = reinterpret_cast<LoopDriver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    KillTimer(window, kTimerId);  // RunDue re-arms it for the next tick, if there is one
    if (driver != nullptr) driver->loop_.RunDue();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace kn::ui::win32
