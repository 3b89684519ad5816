// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/clip_frame.h"

#include <utility>

namespace kn::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KrestikiNolikiClip";
// Disabled, so that Windows hands a click to the game's window beneath.
constexpr DWORD kFrameStyle = WS_CHILD | WS_DISABLED;
// wparam: whether the clip plays.
constexpr UINT kPlaying = WM_USER + 1;

}  // namespace

ClipFrame::ClipFrame(HWND parent, std::function<void()> gone) : gone_(std::move(gone)) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);  // fails harmlessly when registered before
  CreateWindowExW(0, kClassName, L"", kFrameStyle, 0, 0, 0, 0, parent, nullptr,
                  window_class.hInstance, this);
}

ClipFrame::~ClipFrame() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void ClipFrame::TellPlaying(HWND frame, bool playing) {
  PostMessageW(frame, kPlaying, playing, 0);
}

LRESULT CALLBACK ClipFrame::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ClipFrame*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ClipFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case kPlaying:
      if (wparam == 0)
        ShowWindow(window, SW_HIDE);
      else if (self->wanted_)
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
      return 0;
    case WM_WINDOWPOSCHANGING:
      // MCI may show the window it draws in when it starts to play; a clip no longer wanted
      // by then stays hidden.
      if (!self->wanted_) reinterpret_cast<WINDOWPOS*>(lparam)->flags &= ~SWP_SHOWWINDOW;
      break;
    case WM_DESTROY:
      self->Gone();
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void ClipFrame::Gone() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
  if (gone_) gone_();
}

void ClipFrame::Want(const Rect& where) {
  wanted_ = true;
  if (window_ != nullptr)
    SetWindowPos(window_, HWND_TOP, where.left, where.top, where.width, where.height,
                 SWP_NOACTIVATE);
}

void ClipFrame::Hide() {
  wanted_ = false;
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

Rect CentredIn(SIZE area, SIZE picture) {
  return {(area.cx - picture.cx) / 2, (area.cy - picture.cy) / 2, picture.cx, picture.cy};
}

}  // namespace kn::ui::win32
