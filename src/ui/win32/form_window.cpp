// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/form_window.h"

#include <windowsx.h>

#include <stdexcept>
#include <utility>

#include "ui/view_binding.h"
#include "ui/win32/buffered_paint.h"
#include "ui/win32/client_size.h"
#include "ui/win32/key_map.h"
#include "ui/win32/routed_window_proc.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KrestikiNolikiForm";
// A frame of fixed size: a title with the close and minimize buttons, nothing to resize by.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void RegisterFormClass(WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(kGameIconId));
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);  // fails harmlessly when registered before
}

}  // namespace

FormWindow::FormWindow(Application& app, Form& form, ClipHost* clips, AccessibleForm::NewsSink say)
    : app_(app),
      form_(form),
      clips_(clips),
      keyboard_(form, app),
      pointer_(form, app, keyboard_,
               [this](const TabbedNotebook& notebook) { return painter_.TabRowsOf(notebook); }),
      menu_(app, form.MainMenu(), [this] {
        if (window_ != nullptr) DrawMenuBar(window_);
      }) {
  RegisterFormClass(WindowProc);
  window_ =
      CreateWindowExW(0, kClassName, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, nullptr, menu_.Handle(), GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("the game's window could not be made");
  painter_.SetScale(ScaleOf(window_));
  accessible_ = std::make_unique<AccessibleForm>(
      window_, form_, app_, [this] { return has_focus_ ? keyboard_.ReaderFocus() : nullptr; },
      [this](const Rect& client) { return ModelRectToScreen(client); },
      [this](const TabbedNotebook& notebook) { return painter_.TabRowsOf(notebook); },
      std::move(say));
  BindTree(form_);
  bindings_.push_back(std::make_unique<ViewBinding>(
      form_,
      [this] {
        SetWindowTextW(window_, Wide(form_.Caption()).c_str());
        Resize();
        accessible_->ChangedAll();
      },
      [this](const std::string& news) { Announce(news); }));
  form_.OnClose = [this] { DestroyWindow(window_); };
  bindings_.push_back(std::make_unique<ViewBinding>(app_, [this] { CursorChanged(); }));
  // Start centred on the desktop, clear of the task bar.
  RECT area, frame;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  GetWindowRect(window_, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

FormWindow::~FormWindow() {
  form_.OnClose = nullptr;
  for (Container* container : containers_) container->OnStackingChanged = nullptr;
  bindings_.clear();
  accessible_.reset();
  if (IsWindow(window_)) DestroyWindow(window_);
}

void FormWindow::BindTree(Container& container) {
  containers_.push_back(&container);
  container.OnStackingChanged = [this] {
    Redraw();
    accessible_->ChangedAll();
  };
  for (Control* child : container.Children()) {
    const auto* clip = dynamic_cast<const Animate*>(child);
    bindings_.push_back(std::make_unique<ViewBinding>(
        *child,
        [this, clip, child] {
          if (clip != nullptr && clips_ != nullptr) {
            const RECT where = Scale().ToDevice(clip->Bounds());
            SyncClip(*clips_, *clip, window_,
                     {where.left, where.top, where.right - where.left, where.bottom - where.top});
          }
          Redraw();
          accessible_->Changed(*child);
        },
        [this](const std::string& news) { Announce(news); }));
    if (auto* inner = dynamic_cast<Container*>(child)) BindTree(*inner);
  }
}

// The model's client size at the window's scale.
void FormWindow::Resize() {
  const Rect& b = form_.Bounds();
  const RECT size = Scale().ToDevice(Rect{0, 0, b.width, b.height});
  SetClientSize(window_, {size.right, size.bottom});
  if (IsWindowVisible(window_)) placement_.Resized(window_);
  Redraw();
}

// On a monitor of another scale: where Windows suggests, everything sized and drawn anew at
// the new scale (the fonts too, which the painter keeps by size).
void FormWindow::Rescale(int dpi, const RECT& suggested) {
  painter_.SetScale(DpiScale(dpi));
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (const auto& binding : bindings_) binding->Changed();
}

RECT FormWindow::ModelRectToScreen(const Rect& model) const {
  RECT rect = Scale().ToDevice(model);
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Drawn off screen and copied at once, so that no control is seen half drawn.
void FormWindow::Paint() {
  PaintBuffered(window_, [this](HDC dc) {
    painter_.PaintChildren(
        dc, form_, {0, 0},
        {pointer_.Hovered(), pointer_.Pressed(), has_focus_ ? keyboard_.Framed() : nullptr});
  });
}

bool FormWindow::KeyDown(WPARAM key, LPARAM flags) {
  switch (keyboard_.KeyDown(KeyOf(key, flags, HeldModifiers()))) {
    case KeyOutcome::kNotMine:
      return false;
    case KeyOutcome::kOpenMenu:
      SendMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, 0);
      return true;
    case KeyOutcome::kTaken:
      accessible_->FocusMoved();
      Redraw();
      return true;
  }
  return false;
}

// The hourglass stands for the whole window, the frame and the menu bar too; otherwise the
// class's arrow and Windows' own pointers on the frame.
bool FormWindow::ShowHourglass() {
  if (app_.GetCursor() != Cursor::kHourGlass) return false;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

// The pointer changes at once where it is, not only when it next moves.
void FormWindow::CursorChanged() {
  POINT at;
  if (!GetCursorPos(&at) || WindowFromPoint(at) != window_) return;
  const LRESULT hit = SendMessageW(window_, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(window_, WM_SETCURSOR, reinterpret_cast<WPARAM>(window_),
               MAKELPARAM(hit, WM_MOUSEMOVE));
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // The mouse's place on the device, and the model's pixel under it.
  const POINT device{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  const Point at = Scale().ToModel({device.x, device.y});
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // Paint covers all
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
      TrackMouseEvent(&track);
      if (pointer_.Move(at)) Redraw();
      tip_.Explain(window_, form_, painter_, device);
      return 0;
    }
    case WM_MOUSELEAVE:
      pointer_.Leave();
      Redraw();
      tip_.Hide();
      return 0;
    case WM_LBUTTONDOWN:
      SetCapture(window_);
      pointer_.Press(at);
      accessible_->FocusMoved();
      Redraw();
      return 0;
    case WM_LBUTTONUP:
      ReleaseCapture();
      pointer_.Release(at);
      Redraw();
      return 0;
    case WM_DPICHANGED:
      Rescale(LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!KeyDown(wparam, lparam)) break;
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      has_focus_ = message == WM_SETFOCUS;
      accessible_->FocusMoved();
      Redraw();
      return 0;
    case WM_SETCURSOR:
      if (ShowHourglass()) return TRUE;
      break;
    case WM_GETOBJECT:
      if (accessible_ == nullptr) break;
      if (const LRESULT answer = accessible_->Answer(wparam, lparam)) return answer;
      break;
    case WM_MENUCHAR:
      return menu_.MenuChar(LOWORD(wparam), reinterpret_cast<HMENU>(lparam));
    case WM_COMMAND:
      if (HIWORD(wparam) <= 1 && menu_.Command(LOWORD(wparam))) return 0;
      break;
    case WM_CLOSE:
      app_.Dispatch([this] { form_.Close(); });
      return 0;
    case WM_DESTROY:
      // The program ends with its window closed, not with the skin taken down.
      if (form_.Closed()) PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return RouteToObject(window, message, wparam, lparam, &FormWindow::window_, &FormWindow::Handle);
}

int RunMessages(const FormWindow& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The game's other windows take Tab and Escape as dialogs do; the game's window plays
    // every key itself.
    if (const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        root != nullptr && root != window.Handle() && IsDialogMessageW(root, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace kn::ui::win32
