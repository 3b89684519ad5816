// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/view_binding.h"
#include "ui/window_placement.h"

class QAction;
class QMenu;

namespace kn::ui::qt {

class Announcer;
class ClipHost;

// Shows a ui::Form as a real window: one widget per control at its design place, the main
// menu, and every property change passed on as it happens. Clicks and commands go back
// through the application's dispatcher.
class QtWindow : public QMainWindow {
 public:
  // clips plays the video of each clip control (Animate); without it the area stays empty.
  QtWindow(Application& app, Form& form, ClipHost* clips = nullptr);
  ~QtWindow() override;

  QWidget* WidgetOf(const Control& control) const;
  QAction* ActionOf(const MenuItem& item) const;
  QWidget* Client() const { return client_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* Build(Control& control, QWidget* parent);
  void BuildChildren(Container& container, QWidget* parent);
  void BuildMenu(MenuItem& item, QMenu* menu);
  void Bind(Component& component, std::function<void()> sync);
  void SyncEnabled(const MenuItem& item, QAction* action);
  void Restack(Container& container);
  void RefreshInputState(Container& container);
  void Resize();
  bool BuildLater(const Container& container, Control& control);
  void BuildWhatCameIntoView();
  void InstallKeyboard();

  Application& app_;
  Form& form_;
  ClipHost* clips_;
  QWidget* client_;
  Announcer* announcer_;
  std::vector<std::unique_ptr<ViewBinding>> bindings_;
  std::map<const Control*, QWidget*> widgets_;
  std::map<const MenuItem*, QAction*> actions_;
  std::vector<Control*> later_;  // built once the window is wide enough to show them
  WindowPlacement placement_;
};

}  // namespace kn::ui::qt
