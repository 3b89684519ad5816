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

class ClipHost;
class FormCanvas;

// Shows a ui::Form as a real window: the main menu over one canvas that draws the form as the
// model presents it (form_canvas.h), and every property change passed on as it happens. Clicks and
// commands go back through the application's dispatcher.
class QtWindow : public QMainWindow {
 public:
  // clips plays the video of each clip control (Animate); without it the area stays empty.
  QtWindow(Application& app, Form& form, ClipHost* clips = nullptr);
  ~QtWindow() override;

  QAction* ActionOf(const MenuItem& item) const;
  FormCanvas* Client() const { return client_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu(MenuItem& item, QMenu* menu);
  void Bind(Component& component, std::function<void()> sync);
  void SyncEnabled(const MenuItem& item, QAction* action);
  void Resize();

  Application& app_;
  Form& form_;
  FormCanvas* client_;
  std::vector<std::unique_ptr<ViewBinding>> bindings_;
  std::map<const MenuItem*, QAction*> actions_;
  WindowPlacement placement_;
};

}  // namespace kn::ui::qt
