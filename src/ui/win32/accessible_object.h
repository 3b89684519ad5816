// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>
// IAccessible needs <windows.h> before it.
#include <oleacc.h>

#include <functional>
#include <memory>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/tab_rows.h"

namespace kn::ui::win32 {

// What every accessible object of one window reads: a reader may hold an object after the
// window is gone, so the window lets go of the model (form null) and every object then answers
// that it is no longer connected.
struct AccessibleWindow {
  HWND window = nullptr;
  Form* form = nullptr;
  Dispatcher* dispatcher = nullptr;
  // The control with the keyboard's focus while the window has it, else nullptr.
  std::function<const Control*()> focused;
  // Where a rectangle of the window's client area (the model's coordinates) lies on the screen.
  std::function<RECT(const Rect&)> to_screen;
  // A notebook's tabs as they are drawn.
  std::function<TabRows(const TabbedNotebook&)> tab_rows;
  // The window of Windows' own control that draws a control, else nullptr.
  std::function<HWND(const Control&)> native;
};

// A new IAccessible (MSAA) for a control of the window, the form itself being the window's
// client area: its name, role, state, place on the screen, children, and its default action,
// which goes through the model like a click. The caller owns the one reference it holds.
IAccessible* NewAccessibleObject(std::shared_ptr<const AccessibleWindow> window, Control& control);
// The object a reader is handed for a control: a control that Windows draws is its window's
// own object, so that a reader meets it once, not beside a second one of ours.
IDispatch* ObjectOfControl(std::shared_ptr<const AccessibleWindow> window, Control& control);

// What a reader is told of a control, as the objects say it.
long MsaaStateOf(const AccessibleWindow& window, const Control& control);

}  // namespace kn::ui::win32
