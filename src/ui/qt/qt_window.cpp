// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>

#include "ui/qt/announcer.h"
#include "ui/qt/design_palette.h"
#include "ui/qt/form_canvas.h"
#include "ui/qt/menu_walk.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QtWindow::QtWindow(Application& app, Form& form, ClipHost* clips)
    : app_(app),
      form_(form),
      client_(new FormCanvas(
          form, app, clips, [this] { OpenFirstMenu(*this); }, this)) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setPalette(DesignPalette());
  setCentralWidget(client_);
  client_->setAutoFillBackground(true);
  for (MenuItem* top : form_.MainMenu().Items()) {
    QMenu* menu = menuBar()->addMenu(Text(top->Caption()));
    actions_[top] = menu->menuAction();
    BuildMenu(*top, menu);
    Bind(*top, [this, top, menu] { SyncEnabled(*top, menu->menuAction()); });
  }
  menuBar()->setFont(ToQFont(Font{}));
  MakeMenuBarPlain(menuBar());
  // Popup menus are windows of their own and take no palette from this one by themselves.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setPalette(palette());
  InstallMenuWalk(*this);
  Bind(form_, [this] {
    setWindowTitle(Text(form_.Caption()));
    Resize();
    // A modal box opened or closed over the window.
    for (auto& [item, action] : actions_) SyncEnabled(*item, action);
    client_->Refresh();
  });
  form_.OnClose = [this] { close(); };
  Bind(app_, [this] {
    if (app_.GetCursor() == Cursor::kHourGlass)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  });
  // Start centred on the desktop.
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  move(screen.center() - QPoint(width() / 2, height() / 2));
}

// The model outlives this window: the bindings detach every view as they go, before the widgets.
QtWindow::~QtWindow() {
  form_.OnClose = nullptr;
}

void QtWindow::Bind(Component& component, std::function<void()> sync) {
  bindings_.push_back(std::make_unique<ViewBinding>(
      component, std::move(sync),
      [this](const std::string& news) { client_->News().Say(Text(news)); }));
}

void QtWindow::Resize() {
  const Rect& b = form_.Bounds();
  const QSize frame_margins = frameGeometry().size() - geometry().size();
  client_->setFixedSize(b.width, b.height);
  setFixedSize(b.width, b.height + menuBar()->sizeHint().height());
  if (isVisible()) {
    const QRect frame(frameGeometry().topLeft(), size() + frame_margins);
    const QRect free = screen()->availableGeometry();
    const Point place = placement_.Resized({frame.x(), frame.y(), frame.width(), frame.height()},
                                           {free.x(), free.y(), free.width(), free.height()});
    if (QPoint(place.x, place.y) != frame.topLeft()) move(place.x, place.y);
  }
}

// The size is the design's alone. A window decoration that knows no fixed size (Qt's own on
// Wayland) still offers to maximize: the window declines.
void QtWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void QtWindow::BuildMenu(MenuItem& item, QMenu* menu) {
  for (MenuItem* child : item.Items()) {
    if (child->IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    if (!child->Items().empty()) {
      QMenu* sub = menu->addMenu(Text(child->Caption()));
      actions_[child] = sub->menuAction();
      BuildMenu(*child, sub);
      Bind(*child, [this, child, sub] { SyncEnabled(*child, sub->menuAction()); });
      continue;
    }
    QAction* action = menu->addAction(Text(child->Caption()));
    // Shown beside the caption; the model takes the key itself (ui/keyboard.h).
    action->setShortcut(QKeySequence(Text(child->ShortCut()), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WidgetShortcut);
    actions_[child] = action;
    auto sync = [this, child, action] {
      // A check shows only while set; the handlers, not the menu, change it.
      action->setCheckable(child->Checked());
      action->setChecked(child->Checked());
      SyncEnabled(*child, action);
    };
    QObject::connect(action, &QAction::triggered, [this, child, sync] {
      if (child->OnClick) app_.Dispatch(child->OnClick);
      sync();
    });
    Bind(*child, sync);
  }
}

// A disabled action ignores a reader's press as well as the mouse and the keys, and reads as
// unavailable: every command is, while a modal box is open over the window.
void QtWindow::SyncEnabled(const MenuItem& item, QAction* action) {
  action->setEnabled(item.Enabled() && !form_.Blocked());
}

QAction* QtWindow::ActionOf(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

}  // namespace kn::ui::qt
