// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/keyboard.h"
#include "ui/make_when_shown.h"
#include "ui/pointer.h"
#include "ui/presentation.h"
#include "ui/web/canvas_measures.h"
#include "ui/web/reader_tree.h"

namespace kn::ui::web {

// One of the game's windows in the page: a canvas the window's presentation is drawn in, once
// an animation frame after whatever changed, and over it the reader's ARIA nodes; the page's
// keys and pointer go to the model's keyboard and pointer. The page asks for it by its number.
class WebWindow {
 public:
  // main: the game's window, which ends the game when closed; another hides when closed.
  WebWindow(Application& app, Form& form, bool main);
  ~WebWindow();
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  static WebWindow* Numbered(int number);

  void Draw();
  // What the page does with the key: 0 nothing more, 1 its own, 2 open the menu.
  int Key(const KeyPress& key);
  enum class PointerEvent { kPress, kMove, kRelease, kLeave };
  void Pointer(PointerEvent event, Point at);
  void Focused(bool has_focus);
  void Act(int node);
  void Choose(int node, int index);
  std::string TableRows(int node, int first, int count) const;
  void Close();

 private:
  void BindTree(Container& container);
  void Redraw();

  Application& app_;
  Form& form_;
  int number_;
  CanvasMeasures measures_;
  CaptionFitter fitter_;
  Keyboard keyboard_;
  ui::Pointer pointer_;
  ReaderTree tree_;
  bool has_focus_ = false;
  std::vector<Container*> containers_;
  std::vector<std::unique_ptr<View>> bindings_;
};

// The WebWindow of a second Form, made when the Form is first shown (ui/make_when_shown.h): as
// large as the page lets it be, up to its design's size and down to its least one (the page
// scales it down from there); from its making on, the window follows the Form itself.
class OpenWhenShown {
 public:
  OpenWhenShown(Application& app, Form& form, int least_width, int least_height);

 private:
  std::unique_ptr<WebWindow> window_;
  MakeWhenShown watch_;  // goes before the window it made
};

}  // namespace kn::ui::web
