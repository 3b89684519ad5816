// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/pointer.h"
#include "ui/win32/accessible_form.h"
#include "ui/win32/clip_host.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/menu_bar.h"
#include "ui/win32/monitor_placement.h"
#include "ui/win32/native_controls.h"
#include "ui/win32/tip_window.h"

namespace kn::ui::win32 {

// The resource id of the game's icon in the exe; while the exe has none, the window shows
// Windows' default icon.
inline constexpr int kGameIconId = 1;

// Shows a ui::Form as a Windows window: the client area the model's size, centred on the
// desktop at first, the model's menu as its menu bar. The controls are drawn, not made windows
// of their own, but for the lists, buttons and tables, which are Windows' own controls
// (native_controls.h) at the places the model lays out. A click goes to whatever the model's
// hit test finds in front, through the application's dispatcher, and so does a key: the
// model's keyboard and pointer (ui/keyboard.h, ui/pointer.h) decide, Tab and the focus in the
// native controls too, and what the model explains under the pointer shows in a tip beside it.
// F10 (through the model), Alt and Alt with a title's first letter open the menu. The pointer is
// the hourglass all over the window while the application asks for it. Everything is drawn at
// the scale of the monitor the window is on, and drawn again at the new one when it moves to
// another. Screen readers find the drawn controls through MSAA (accessible_form.h).
//
// The game's window has no maximizing and no resizing by the frame; a window the model widens
// stays on its monitor's work area; closing it closes the Form. A second window of the game is
// owned by the game's window (it stays above it and goes with it), the player may resize it
// down to a least client size, it shows and hides with the Form's visibility, and closing it
// hides the Form.
class FormWindow {
 public:
  // clips plays the form's clip controls in the window; without it they show nothing. say takes
  // the model's news for screen readers.
  FormWindow(Application& app, Form& form, ClipHost* clips = nullptr,
             AccessibleForm::NewsSink say = RaiseUiaNotification);
  // A second window of the game, owned by owner.
  FormWindow(Application& app, Form& form, SIZE least_client, HWND owner);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_; }
  const MenuBar& Menu() const { return menu_; }
  const TipWindow& Tip() const { return tip_; }
  void Show() { ShowWindow(window_, SW_SHOWNORMAL); }
  // The window's scale: its monitor's dpi over the design's.
  const DpiScale& Scale() const { return painter_.Scale(); }
  // A rectangle of the model's client coordinates, where it is drawn on the screen.
  RECT ModelRectToScreen(const Rect& model) const;

 private:
  // What a second window has beyond the game's.
  struct Owned {
    SIZE least_client;
    HWND owner;
  };
  FormWindow(Application& app, Form& form, ClipHost* clips, AccessibleForm::NewsSink say,
             std::optional<Owned> owned);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void BindTree(Container& container);
  void SyncForm();
  void Rescale(int dpi, const RECT& suggested);
  void Paint();
  // A key down (WM_KEYDOWN, WM_SYSKEYDOWN); false for one the window leaves to Windows.
  bool KeyDown(WPARAM key, LPARAM flags);
  // A key that one of the native controls leaves to its window, with the focus on it.
  bool NativeKeyDown(HWND native, WPARAM key, LPARAM flags);
  // Windows' focus where the model's is: on a native control, or else on the window.
  void FocusWhereTheModelHasIt();
  NativeControl* NativeOf(HWND child) const;
  NativeControl* NativeOf(const Control* control) const;
  // A window not yet shown is drawn whole as it shows: the model's many changes while it is made
  // need no drawing, each of which would cost the start a request to Windows.
  void Redraw() {
    if (IsWindowVisible(window_)) InvalidateRect(window_, nullptr, FALSE);
  }
  bool ShowHourglass();
  void CursorChanged();
  void Announce(const std::string& news) { accessible_->Announce(news); }

  Application& app_;
  Form& form_;
  ClipHost* clips_;
  ControlPainter painter_;
  Keyboard keyboard_;
  Pointer pointer_;
  HWND window_ = nullptr;
  MenuBar menu_;
  std::optional<Owned> owned_;
  TipWindow tip_;
  MonitorPlacement placement_;
  FontCache native_fonts_;
  std::vector<std::unique_ptr<NativeControl>> natives_;
  std::unique_ptr<AccessibleForm> accessible_;
  std::vector<std::unique_ptr<View>> bindings_;
  std::vector<Container*> containers_;  // whose stacking order is watched
  bool has_focus_ = false;              // the window has the keyboard
};

// Runs the thread's messages until WM_QUIT; gives its exit code. Tab, Escape and Enter in a
// native control of a FormWindow go to the window's keyboard, unless the control wants them
// itself (a list dropped down, Escape).
int RunMessages();

}  // namespace kn::ui::win32
