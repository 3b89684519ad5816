// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/clip_frame.h"

#include <stdexcept>

namespace kn::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KrestikiNolikiClip";
// Disabled, so that Windows hands a click to the game's window beneath. No news to the
// parent of the frame's coming and going: the parent's thread may be waiting on this one.
constexpr DWORD kFrameStyle = WS_CHILD | WS_DISABLED | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_NOPARENTNOTIFY;
constexpr DWORD kClipStyle = WS_CHILD | WS_DISABLED;

void RegisterFrameClass() {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);  // fails harmlessly when registered before
}

}  // namespace

ClipFrame::ClipFrame(HWND parent) {
  RegisterFrameClass();
  window_ = CreateWindowExW(kFrameExStyle, kClassName, L"", kFrameStyle, 0, 0, 0, 0, parent,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw std::runtime_error("no window for a clip");
}

ClipFrame::~ClipFrame() {
  clip_.reset();
  DestroyWindow(window_);
}

void ClipFrame::Show(const std::wstring& path, const Rect& where) {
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
  ShowWindow(window_, SW_HIDE);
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
