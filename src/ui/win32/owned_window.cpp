// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/owned_window.h"

#include <windowsx.h>

#include <stdexcept>

#include "ui/view_binding.h"
#include "ui/win32/buffered_paint.h"
#include "ui/win32/client_size.h"
#include "ui/win32/routed_window_proc.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KrestikiNolikiOwned";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Tab and Shift+Tab walk the child controls, as in a dialog.
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

}  // namespace

// The frame around a client area of the model's size, at the window's scale.
SIZE OwnedWindow::FrameFor(int model_width, int model_height) const {
  const RECT client = scale_.ToDevice(Rect{0, 0, model_width, model_height});
  return OuterSize({client.right, client.bottom}, kStyle, kExStyle, scale_);
}

// Made at its owner's scale, which is the monitor's it opens on but for a window that opens on
// another; that one is rescaled at once.
OwnedWindow::OwnedWindow(Application& app, Form& form, SIZE least_client, HWND owner)
    : app_(app), form_(form), least_client_(least_client), scale_(ScaleOf(owner)) {
  painter_.SetScale(scale_);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hIcon =
      owner != nullptr ? reinterpret_cast<HICON>(GetClassLongPtrW(owner, GCLP_HICON)) : nullptr;
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);  // fails harmlessly when registered before
  const Rect& b = form_.Bounds();
  const SIZE frame = FrameFor(b.width, b.height);
  // Centred on the desktop's work area, as the game's window starts.
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  window_ = CreateWindowExW(kExStyle, kClassName, Wide(form_.Caption()).c_str(), kStyle,
                            area.left + std::max<int>(0, (area.right - area.left - frame.cx) / 2),
                            area.top + std::max<int>(0, (area.bottom - area.top - frame.cy) / 2),
                            frame.cx, frame.cy, owner, nullptr, window_class.hInstance, this);
  if (window_ == nullptr) throw std::runtime_error("a window of the game could not be made");
  for (Control* child : form_.Children()) {
    if (auto native =
            NativeControl::For(app_, *child, window_, fonts_.Get(child->GetFont(), scale_), scale_))
      natives_.push_back(std::move(native));
    else
      bindings_.push_back(std::make_unique<ViewBinding>(
          *child, [this] { InvalidateRect(window_, nullptr, FALSE); }));
  }
  bindings_.push_back(std::make_unique<ViewBinding>(form_, [this] { SyncForm(); }));
  if (const DpiScale there = ScaleOf(window_); there != scale_) Rescale(there);
}

OwnedWindow::~OwnedWindow() {
  bindings_.clear();
  natives_.clear();
  DestroyWindow(window_);
}

NativeControl* OwnedWindow::NativeOf(HWND child) const {
  for (const auto& native : natives_)
    if (native->Handle() == child) return native.get();
  return nullptr;
}

// The fonts and places of everything at a new scale; the window keeps the model's size.
void OwnedWindow::Rescale(const DpiScale& scale) {
  scale_ = scale;
  painter_.SetScale(scale_);
  for (const auto& native : natives_)
    native->Rescale(fonts_.Get(native->Model().GetFont(), scale_));
  SyncForm();
}

void OwnedWindow::SyncForm() {
  SetWindowTextW(window_, Wide(form_.Caption()).c_str());
  const Rect& b = form_.Bounds();
  const RECT size = scale_.ToDevice(Rect{0, 0, b.width, b.height});
  if (!IsIconic(window_)) SetClientSize(window_, {size.right, size.bottom});
  if (form_.Visible() != (IsWindowVisible(window_) != FALSE))
    ShowWindow(window_, form_.Visible() ? SW_SHOWNORMAL : SW_HIDE);
  if (form_.Visible()) SetForegroundWindow(window_);  // opened again: brought to the front
  InvalidateRect(window_, nullptr, FALSE);
}

// Drawn off screen and copied at once; the child controls draw themselves.
void OwnedWindow::Paint() {
  PaintBuffered(window_, [this](HDC dc) { painter_.PaintChildren(dc, form_, {0, 0}, {}); });
}

void OwnedWindow::Hide() {
  app_.Dispatch([this] { form_.SetVisible(false); });
}

LRESULT OwnedWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // Paint covers all
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) {
        // The model's size that is drawn as this one.
        const Point size = scale_.ToModel({LOWORD(lparam), HIWORD(lparam)});
        app_.Dispatch([this, size] { form_.SetClientSize(size.x, size.y); });
      }
      return 0;
    case WM_DPICHANGED: {
      // Sized by the model at the new scale first, so that no WM_SIZE between tells the model
      // a size of the old one; then where Windows suggests.
      Rescale(DpiScale(LOWORD(wparam)));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
      TrackMouseEvent(&track);
      tip_.Explain(window_, form_, painter_, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    }
    case WM_MOUSELEAVE:
      tip_.Hide();
      return 0;
    case WM_GETMINMAXINFO: {
      const SIZE least = FrameFor(least_client_.cx, least_client_.cy);
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {least.cx, least.cy};
      return 0;
    }
    case WM_SETFOCUS:
      // The keyboard goes on to the first control, as a dialog's does.
      if (const HWND first = GetNextDlgTabItem(window_, nullptr, FALSE)) SetFocus(first);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL && lparam == 0) {  // Escape
        Hide();
        return 0;
      }
      if (NativeControl* native = NativeOf(reinterpret_cast<HWND>(lparam)))
        native->Command(HIWORD(wparam));
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      if (NativeControl* native = NativeOf(header.hwndFrom)) return native->Notify(header);
      return 0;
    }
    case WM_CLOSE:
      Hide();
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK OwnedWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return RouteToObject(window, message, wparam, lparam, &OwnedWindow::window_,
                       &OwnedWindow::Handle);
}

OpenWhenShown::OpenWhenShown(Application& app, Form& form, SIZE least_client, HWND owner)
    : app_(app), form_(form), least_client_(least_client), owner_(owner) {
  form_.AttachView(this);
}

OpenWhenShown::~OpenWhenShown() {
  if (!window_) form_.AttachView(nullptr);
}

// From its making on, the window follows the Form itself.
void OpenWhenShown::Changed() {
  if (form_.Visible() && !window_)
    window_ = std::make_unique<OwnedWindow>(app_, form_, least_client_, owner_);
}

}  // namespace kn::ui::win32
