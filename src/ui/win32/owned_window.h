// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/native_controls.h"
#include "ui/win32/tip_window.h"

namespace kn::ui::win32 {

// A second window of the game, owned by the game's window (it stays above it and goes with
// it), that the player may resize down to a least client size: its Form's labels and charts
// drawn, its combo boxes, buttons and tables Windows' own controls (native_controls.h) at the
// places the model lays out. It shows and hides with the Form's visibility; closing it
// (Escape, the close button, Alt+F4) hides the Form. Tab walks its controls. A chart's values
// show in a tip beside the pointer. It is drawn at the scale of its monitor, and anew when it
// moves to a monitor of another.
class OwnedWindow {
 public:
  OwnedWindow(Application& app, Form& form, SIZE least_client, HWND owner);
  ~OwnedWindow();
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;

  HWND Handle() const { return window_; }
  const TipWindow& Tip() const { return tip_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  NativeControl* NativeOf(HWND child) const;
  SIZE FrameFor(int model_width, int model_height) const;
  void Rescale(const DpiScale& scale);
  void SyncForm();
  void Paint();
  void Hide();

  Application& app_;
  Form& form_;
  SIZE least_client_;
  HWND window_ = nullptr;
  DpiScale scale_;  // the natives keep a reference to it
  ControlPainter painter_;
  FontCache fonts_;
  std::vector<std::unique_ptr<NativeControl>> natives_;
  std::vector<std::unique_ptr<View>> bindings_;
  TipWindow tip_;  // a chart's values under the pointer
};

// Makes the OwnedWindow of a Form only when the Form is first shown, so that neither its
// controls nor anything they load cost the game's start.
class OpenWhenShown : private View {
 public:
  OpenWhenShown(Application& app, Form& form, SIZE least_client, HWND owner);
  ~OpenWhenShown() override;
  OpenWhenShown(const OpenWhenShown&) = delete;
  OpenWhenShown& operator=(const OpenWhenShown&) = delete;

  const OwnedWindow* Window() const { return window_.get(); }

 private:
  void Changed() override;

  Application& app_;
  Form& form_;
  SIZE least_client_;
  HWND owner_;
  std::unique_ptr<OwnedWindow> window_;
};

}  // namespace kn::ui::win32
