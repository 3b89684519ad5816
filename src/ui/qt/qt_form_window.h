// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/make_when_shown.h"
#include "ui/view_binding.h"

namespace kn::ui::qt {

// A second window of the game that the player may resize: its Form's labels, buttons,
// lists, charts and tables at the places the model lays out. It shows and hides with the
// Form's visibility; closing it (Escape, the window's close button) hides the Form.
class QtFormWindow : public QWidget {
 public:
  // A window with an owner stays above it and ends with it.
  QtFormWindow(Application& app, Form& form, int min_width, int min_height, QWidget* owner);
  ~QtFormWindow() override;

  QWidget* WidgetOf(const Control& control) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Opens the window beside its owner, inside the free area of the owner's screen, smaller
  // where that is smaller than the window.
  void PlaceBeside(const QWidget& owner, int min_width, int min_height);
  void Build(Control& control);
  void Bind(Component& component, std::function<void()> sync);

  Application& app_;
  Form& form_;
  std::vector<std::unique_ptr<ViewBinding>> bindings_;
  std::map<const Control*, QWidget*> widgets_;
};

// The Qt window of a second Form, made when the Form is first shown (ui/make_when_shown.h).
class OpenWhenShown {
 public:
  OpenWhenShown(Application& app, Form& form, int min_width, int min_height, QWidget* owner);
  ~OpenWhenShown();
  OpenWhenShown(const OpenWhenShown&) = delete;
  OpenWhenShown& operator=(const OpenWhenShown&) = delete;
  QtFormWindow* Window() const { return window_; }

 private:
  QPointer<QtFormWindow> window_;
  MakeWhenShown watch_;  // goes before the window it made
};

}  // namespace kn::ui::qt
