// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// Windows' own control for one of the model's input controls, a child window of parent that
// follows the control's place, visibility and caption: a drop-down list for a ComboBox, a push
// button for a Button, and for a Grid a list view whose rows are asked for only when shown
// (owner data), so that a table of a million rows costs nothing until it is scrolled to. The
// player's choice goes to the model through the application's dispatcher. The model's places
// are put on the device at the parent's scale, which the parent keeps.
class NativeControl {
 public:
  // The native control of a model's control, or nullptr for one that is drawn instead.
  static std::unique_ptr<NativeControl> For(Application& app, Control& control, HWND parent,
                                            HFONT font, const DpiScale& scale);
  virtual ~NativeControl();
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  HWND Handle() const { return window_; }
  const Control& Model() const { return control_; }
  // What the child tells its parent: WM_COMMAND's notification code, WM_NOTIFY's header.
  virtual void Command(WORD) {}
  virtual LRESULT Notify(const NMHDR&) { return 0; }
  // The parent's scale has changed: placed anew, in font, made for it.
  void Rescale(HFONT font);

 protected:
  NativeControl(Application& app, Control& control, HWND window, HFONT font, const DpiScale& scale);
  // Follows the model from now on: the place and visibility, then whatever Sync adds.
  void Bind();
  virtual void Sync() {}
  // What the window has beyond the control's bounds, in model pixels: the list a combo box
  // drops.
  virtual int HeightBelow() const { return 0; }

  Application& app_;
  Control& control_;
  HWND window_;
  const DpiScale& scale_;

 private:
  std::unique_ptr<View> binding_;
};

}  // namespace kn::ui::win32
