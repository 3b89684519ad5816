// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/form_window.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ui/view_binding.h"
#include "ui/win32/buffered_paint.h"
#include "ui/win32/client_size.h"
#include "ui/win32/key_map.h"
#include "ui/win32/routed_window_proc.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// The game's window and a second window, each a class of its own for the other programs that
// look for them.
constexpr const wchar_t* kClassNames[] = {L"KrestikiNolikiForm", L"KrestikiNolikiOwned"};
// The game's window: a frame of fixed size, a title with the close and minimize buttons,
// nothing to resize by. A second window: a frame to resize by, over its native controls.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kOwnedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// A key down that a native control leaves to its FormWindow: the MSG in lparam; true if taken.
constexpr UINT kNativeKey = WM_APP + 1;

void RegisterFormClass(WNDPROC procedure, const wchar_t* name) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(kGameIconId));
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);  // fails harmlessly when registered before
}

// Whether a key down in a native control of a FormWindow is its window's: Tab, Escape and
// Enter, unless the control wants the key itself.
bool ForItsWindow(MSG& message, HWND& window) {
  if (message.message != WM_KEYDOWN ||
      (message.wParam != VK_TAB && message.wParam != VK_ESCAPE && message.wParam != VK_RETURN))
    return false;
  window = GetAncestor(message.hwnd, GA_ROOT);
  wchar_t name[32] = L"";
  if (window == nullptr || window == message.hwnd ||
      GetClassNameW(window, name, static_cast<int>(std::size(name))) == 0 ||
      std::find(std::begin(kClassNames), std::end(kClassNames), std::wstring_view(name)) ==
          std::end(kClassNames))
    return false;
  const auto wants =
      SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
  return (wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) == 0;
}

}  // namespace

FormWindow::FormWindow(Application& app, Form& form, ClipHost* clips, AccessibleForm::NewsSink say)
    : FormWindow(app, form, clips, std::move(say), std::nullopt) {}

FormWindow::FormWindow(Application& app, Form& form, SIZE least_client, HWND owner)
    : FormWindow(app, form, nullptr, RaiseUiaNotification, Owned{least_client, owner}) {}

FormWindow::FormWindow(Application& app, Form& form, ClipHost* clips, AccessibleForm::NewsSink say,
                       std::optional<Owned> owned)
    : app_(app),
      form_(form),
      clips_(clips),
      keyboard_(form, app),
      pointer_(form, app, keyboard_,
               [this](const TabbedNotebook& notebook) { return painter_.TabRowsOf(notebook); }),
      menu_(app, form.MainMenu(),
            [this] {
              if (window_ != nullptr) DrawMenuBar(window_);
            }),
      owned_(owned) {
  const wchar_t* class_name = kClassNames[owned_.has_value()];
  RegisterFormClass(WindowProc, class_name);
  window_ = CreateWindowExW(
      0, class_name, L"", owned_ ? kOwnedStyle : kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, owned_ ? owned_->owner : nullptr,
      form.MainMenu().Items().empty() ? nullptr : menu_.Handle(), GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("a window of the game could not be made");
  painter_.SetScale(ScaleOf(window_));
  accessible_ = std::make_unique<AccessibleForm>(
      window_, form_, app_, [this] { return has_focus_ ? keyboard_.ReaderFocus() : nullptr; },
      [this](const Rect& client) { return ModelRectToScreen(client); },
      [this](const TabbedNotebook& notebook) { return painter_.TabRowsOf(notebook); },
      [this](const Control& control) {
        const NativeControl* native = NativeOf(&control);
        return native == nullptr ? nullptr : native->Handle();
      },
      std::move(say));
  for (Control* child : form_.Children())
    if (auto native = NativeControl::For(app_, *child, window_,
                                         native_fonts_.Get(child->GetFont(), Scale()), Scale()))
      natives_.push_back(std::move(native));
  BindTree(form_);
  bindings_.push_back(std::make_unique<ViewBinding>(
      form_, [this] { SyncForm(); }, [this](const std::string& news) { Announce(news); }));
  form_.OnClose = [this] { DestroyWindow(window_); };
  bindings_.push_back(std::make_unique<ViewBinding>(app_, [this] { CursorChanged(); }));
  // Start centred on the desktop, clear of the task bar.
  RECT area, frame;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  GetWindowRect(window_, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(window_, nullptr,
               area.left + std::max<LONG>(0, (area.right - area.left - width) / 2),
               area.top + std::max<LONG>(0, (area.bottom - area.top - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

FormWindow::~FormWindow() {
  form_.OnClose = nullptr;
  for (Container* container : containers_) container->OnStackingChanged = nullptr;
  bindings_.clear();
  natives_.clear();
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
    if (NativeOf(child) != nullptr) continue;  // it follows the model itself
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

// The model's caption and client size at the window's scale; a second window shows and hides
// with the Form, brought to the front when opened again.
void FormWindow::SyncForm() {
  SetWindowTextW(window_, Wide(form_.Caption()).c_str());
  const Rect& b = form_.Bounds();
  const RECT size = Scale().ToDevice(Rect{0, 0, b.width, b.height});
  if (!IsIconic(window_)) SetClientSize(window_, {size.right, size.bottom});
  if (!owned_ && IsWindowVisible(window_)) placement_.Resized(window_);
  if (owned_ && form_.Visible() != (IsWindowVisible(window_) != FALSE))
    ShowWindow(window_, form_.Visible() ? SW_SHOWNORMAL : SW_HIDE);
  if (owned_ && form_.Visible()) SetForegroundWindow(window_);
  Redraw();
  accessible_->ChangedAll();
}

// On a monitor of another scale: where Windows suggests, everything sized and drawn anew at
// the new scale (the fonts too, which the painter keeps by size). The model's size is set
// before any WM_SIZE could tell the model a size of the old scale.
void FormWindow::Rescale(int dpi, const RECT& suggested) {
  painter_.SetScale(DpiScale(dpi));
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const auto& native : natives_)
    native->Rescale(native_fonts_.Get(native->Model().GetFont(), Scale()));
  for (const auto& binding : bindings_) binding->Changed();
}

NativeControl* FormWindow::NativeOf(HWND child) const {
  for (const auto& native : natives_)
    if (native->Handle() == child) return native.get();
  return nullptr;
}

NativeControl* FormWindow::NativeOf(const Control* control) const {
  for (const auto& native : natives_)
    if (&native->Model() == control) return native.get();
  return nullptr;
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
      FocusWhereTheModelHasIt();
      accessible_->FocusMoved();
      Redraw();
      return true;
  }
  return false;
}

bool FormWindow::NativeKeyDown(HWND native, WPARAM key, LPARAM flags) {
  // The player may have put the focus there with the mouse, which the model did not see.
  if (const NativeControl* focused = NativeOf(native)) keyboard_.Pressed(&focused->Model());
  return KeyDown(key, flags);
}

void FormWindow::FocusWhereTheModelHasIt() {
  const NativeControl* native = NativeOf(keyboard_.Focus());
  const HWND want = native != nullptr ? native->Handle() : window_;
  if (GetFocus() != want && (GetFocus() == window_ || IsChild(window_, GetFocus()))) SetFocus(want);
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
      FocusWhereTheModelHasIt();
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
    case kNativeKey: {
      const MSG& key = *reinterpret_cast<const MSG*>(lparam);
      return NativeKeyDown(key.hwnd, key.wParam, key.lParam);
    }
    case WM_SETFOCUS:
      // A second window's keyboard starts on its first control, as a dialog's does.
      if (owned_ && keyboard_.Focus() == nullptr) {
        const std::vector<Control*> stops = Keyboard::TabOrder(form_);
        if (!stops.empty()) keyboard_.Pressed(stops.front());
      }
      has_focus_ = true;
      FocusWhereTheModelHasIt();
      accessible_->FocusMoved();
      Redraw();
      return 0;
    case WM_KILLFOCUS:
      has_focus_ = false;
      accessible_->FocusMoved();
      Redraw();
      return 0;
    case WM_SIZE:
      // The size the window is made in, before the model's is set, is none of the model's.
      if (owned_ && accessible_ != nullptr && wparam != SIZE_MINIMIZED) {
        // The model's size that is drawn as this one.
        const Point size = Scale().ToModel({LOWORD(lparam), HIWORD(lparam)});
        app_.Dispatch([this, size] { form_.SetClientSize(size.x, size.y); });
      }
      return 0;
    case WM_GETMINMAXINFO:
      if (!owned_) break;
      {
        const RECT least =
            Scale().ToDevice(Rect{0, 0, owned_->least_client.cx, owned_->least_client.cy});
        const SIZE frame = OuterSize({least.right, least.bottom}, kOwnedStyle, 0, Scale());
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {frame.cx, frame.cy};
      }
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      if (NativeControl* native = NativeOf(header.hwndFrom)) return native->Notify(header);
      return 0;
    }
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
      if (NativeControl* native = NativeOf(reinterpret_cast<HWND>(lparam))) {
        native->Command(HIWORD(wparam));
        return 0;
      }
      if (HIWORD(wparam) <= 1 && menu_.Command(LOWORD(wparam))) return 0;
      break;
    case WM_CLOSE:
      if (owned_)
        app_.Dispatch([this] { form_.SetVisible(false); });
      else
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

int RunMessages() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    HWND window = nullptr;
    if (ForItsWindow(message, window) &&
        SendMessageW(window, kNativeKey, 0, reinterpret_cast<LPARAM>(&message)))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace kn::ui::win32
