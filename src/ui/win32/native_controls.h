// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>

#include "ui/application.h"
#include "ui/controls.h"

namespace kn::ui::win32 {

// Windows' own control for one of the model's input controls, a child window of parent that
// follows the control's place, visibility and caption: a drop-down list for a ComboBox, a push
// button for a Button, and for a Grid a list view whose rows are asked for only when shown
// (owner data), so that a table of a million rows costs nothing until it is scrolled to. The
// player's choice goes to the model through the application's dispatcher.
class NativeControl {
 public:
  // The native control of a model's control, or nullptr for one that is drawn instead.
  static std::unique_ptr<NativeControl> For(Application& app, Control& control, HWND parent,
                                            HFONT font);
  virtual ~NativeControl();
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  HWND Handle() const { return window_; }
  // What the child tells its parent: WM_COMMAND's notification code, WM_NOTIFY's header.
  virtual void Command(WORD) {}
  virtual LRESULT Notify(const NMHDR&) { return 0; }

 protected:
  NativeControl(Application& app, Control& control, HWND window, HFONT font);
  // Follows the model from now on: the place and visibility, then whatever Sync adds.
  void Bind();
  virtual void Sync() {}
  // What the window has beyond the control's bounds: the list a combo box drops.
  virtual int HeightBelow() const { return 0; }

  Application& app_;
  Control& control_;
  HWND window_;

 private:
  std::unique_ptr<View> binding_;
};

}  // namespace kn::ui::win32
