// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/keyboard.h"
#include "ui/pointer.h"
#include "ui/presentation.h"
#include "ui/view_binding.h"

namespace kn::ui::qt {

class AccessibleCanvas;
class Announcer;
class ClipHost;

// A window's client area as one widget: it paints what the model presents of the form, gives
// the pointer and the keys to the model's Pointer and Keyboard, explains with a tip what the
// pointer is over, and is drawn anew on every change of the model. Only the clips are widgets
// of their own, for the video to play in.
class FormCanvas : public QWidget {
 public:
  // open_menu opens the window's first menu natively, for F10.
  FormCanvas(Form& form, Application& app, ClipHost* clips, std::function<void()> open_menu,
             QWidget* parent);
  ~FormCanvas() override;

  Form& Model() const { return form_; }
  Keyboard& Keys() { return keyboard_; }
  const Control* Hovered() const { return pointer_.Hovered(); }
  // The control a reader is on: none while the window does not have the keyboard.
  const Control* ReaderFocus() const { return hasFocus() ? keyboard_.ReaderFocus() : nullptr; }
  Dispatcher& Input() const { return app_; }
  Announcer& News() const { return *announcer_; }
  // The widget a clip plays in, none for any other control.
  QWidget* ClipAreaOf(const Control& clip) const;
  // The reader's node of a control, made on the first question.
  QAccessibleInterface* ReaderNode(const Control& control) const;
  // A notebook's tabs as this widget draws them.
  TabRows TabRowsOf(const TabbedNotebook& notebook) const;
  // Draws and tells readers anew after a change of the whole: what lies in front, a modal box
  // opened or closed over the window. A pointer that has not moved may be over something else.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  // Tab is the model's, not Qt's walk over child widgets.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void BindTree(Container& container);
  void Changed(const Control& control);
  void FocusMoved();
  void ShowTip(QPoint at);
  void Say(const std::string& news);

  Form& form_;
  Application& app_;
  ClipHost* clips_;
  std::function<void()> open_menu_;
  Keyboard keyboard_;
  Pointer pointer_;
  CaptionFitter fitter_;
  Announcer* announcer_;
  std::unique_ptr<AccessibleCanvas> accessible_;
  std::map<const Control*, QWidget*> clip_areas_;
  std::vector<Container*> containers_;
  // News that a key brings, told once readers know where the key moved the focus.
  std::optional<std::vector<std::string>> held_news_;
  std::vector<std::unique_ptr<ViewBinding>> bindings_;
};

}  // namespace kn::ui::qt
