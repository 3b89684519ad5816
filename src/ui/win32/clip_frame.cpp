// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/clip_frame.h"

namespace kn::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KrestikiNolikiClip";
// Disabled, so that Windows hands a click to the game's window beneath. No news to the
// parent of the frame's coming and going: the parent's thread may be waiting on this one.
constexpr DWORD kFrameStyle = WS_CHILD | WS_DISABLED | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_NOPARENTNOTIFY;
constexpr DWORD kClipStyle = WS_CHILD | WS_DISABLED;

}  // namespace

ClipFrame::ClipFrame(HWND parent) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);  // fails harmlessly when registered before
  CreateWindowExW(kFrameExStyle, kClassName, L"", kFrameStyle, 0, 0, 0, 0, parent, nullptr,
                  window_class.hInstance, this);
}

ClipFrame::~ClipFrame() {
  if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT CALLBACK ClipFrame::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ClipFrame*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ClipFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_DESTROY && self != nullptr) {
    // The clip is closed while its window, a child of this one, still stands.
    self->clip_.reset();
    self->window_ = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void ClipFrame::Show(const std::wstring& path, const Rect& where) {
  if (window_ == nullptr) return;
  if (path != path_ || clip_ == nullptr) {
    clip_.reset();
    path_ = path;
    clip_ = MciDevice::OpenClip(path, window_, kClipStyle);
    if (clip_ == nullptr) {
      Hide();
      return;
    }
  }
  SetWindowPos(window_, HWND_TOP, where.left, where.top, where.width, where.height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Centre();
  if (!clip_->Playing()) clip_->Play(true);
}

void ClipFrame::Hide() {
  if (clip_ != nullptr) clip_->Stop();
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

// The clip's window at the clip's size, in the middle of the frame, which cuts what sticks out.
void ClipFrame::Centre() {
  RECT area;
  GetClientRect(window_, &area);
  const SIZE size = clip_->FrameSize();
  SetWindowPos(clip_->Window(), nullptr, (area.right - size.cx) / 2, (area.bottom - size.cy) / 2,
               size.cx, size.cy, SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

}  // namespace kn::ui::win32
