// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "ui/media.h"
#include "ui/presentation.h"
#include "ui/qt/accessible_control.h"
#include "ui/qt/announcer.h"
#include "ui/qt/control_widget.h"
#include "ui/qt/design_palette.h"
#include "ui/qt/keyboard_binding.h"
#include "ui/qt/menu_walk.h"
#include "ui/qt/notebook_widget.h"
#include "ui/qt/qt_media.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The place, visibility and font of a control, and the name a reader hears for it.
void SyncGeometry(const Control& control, QWidget* widget) {
  const Rect& b = control.Bounds();
  widget->setGeometry(b.left, b.top, b.width, b.height);
  widget->setVisible(control.Shown());
  widget->setFont(ToQFont(control.GetFont()));
  // Qt tells a listening reader when the name changes. Readers take that for news only of the
  // control they are on (and Orca 43 not even then: Qt 6.4 sends the name in a form it cannot
  // speak), so news goes out through the announcer instead.
  if (const QString name = Text(control.AccessibleName()); widget->accessibleName() != name)
    widget->setAccessibleName(name);
}

void SetTextColor(QWidget* widget, const Control& control) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(control.FontColor(), DesignPalette()));
  widget->setPalette(palette);
}

}  // namespace

QtWindow::QtWindow(Application& app, Form& form, ClipHost* clips)
    : app_(app),
      form_(form),
      clips_(clips),
      client_(new QWidget(this)),
      announcer_(new Announcer(client_)) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setPalette(DesignPalette());
  setCentralWidget(client_);
  client_->setAutoFillBackground(true);
  client_->setFont(ToQFont(Font{}));
  BuildChildren(form_, client_);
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
  InstallKeyboard();
  Bind(form_, [this] {
    setWindowTitle(Text(form_.Caption()));
    Resize();
    // A modal box opened or closed over the window.
    for (auto& [item, action] : actions_) SyncEnabled(*item, action);
    RefreshInputState(form_);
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
      [this](const std::string& news) { announcer_->Say(Text(news)); }));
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
  BuildWhatCameIntoView();
  for (Control* child : form_.Children())
    if (QWidget* widget = WidgetOf(*child)) widget->setVisible(child->Shown());
}

// The size is the design's alone. A window decoration that knows no fixed size (Qt's own on
// Wayland) still offers to maximize: the window declines.
void QtWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

// The statistics area lies beyond the narrow window's right edge: its many widgets are built
// only when the window first widens to show it, so that the first frame does not wait for
// them. The model has them all along; only their Qt side comes later.
bool QtWindow::BuildLater(const Container& container, Control& control) {
  if (&container != &form_ ||
      !BeyondEdge(control.Bounds(), form_.Bounds().width, form_.Bounds().height))
    return false;
  later_.push_back(&control);
  return true;
}

void QtWindow::BuildWhatCameIntoView() {
  const auto in_view =
      std::stable_partition(later_.begin(), later_.end(), [this](const Control* control) {
        return BeyondEdge(control->Bounds(), form_.Bounds().width, form_.Bounds().height);
      });
  if (in_view == later_.end()) return;
  for (auto it = in_view; it != later_.end(); ++it) Build(**it, client_);
  later_.erase(in_view, later_.end());
  Restack(form_);
}

void QtWindow::InstallKeyboard() {
  new KeyboardBinding(
      this, form_, app_, [this](const Control& control) { return WidgetOf(control); },
      [this] { OpenFirstMenu(*this); });
  InstallMenuWalk(*this);
}

void QtWindow::BuildChildren(Container& container, QWidget* parent) {
  for (Control* child : container.Children())
    if (!BuildLater(container, *child)) Build(*child, parent);
  container.OnStackingChanged = [this, &container] { Restack(container); };
  Restack(container);
}

void QtWindow::Restack(Container& container) {
  for (Control* child : container.Children())
    if (QWidget* widget = WidgetOf(*child)) widget->raise();
  RefreshInputState(container);
}

// Whether a control takes input follows the stacking order: a pointer that has not moved may
// now be over something else, and a reader hears that a cell became unavailable or available
// (only when it did: a flood of events that change nothing makes a reader drop real news).
void QtWindow::RefreshInputState(Container& container) {
  for (Control* child : container.Children()) {
    QWidget* widget = WidgetOf(*child);
    if (auto* cell = dynamic_cast<CellButton*>(widget)) cell->RefreshHover();
    auto* control = dynamic_cast<ControlWidget*>(widget);
    if (control == nullptr || !control->InputStateChanged()) continue;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
  }
}

QWidget* QtWindow::Build(Control& control, QWidget* parent) {
  QWidget* widget = nullptr;
  if (auto* button = dynamic_cast<SpeedButton*>(&control)) {
    auto* cell = new CellButton(*button, app_, parent);
    Bind(control, [button, cell] {
      SyncGeometry(*button, cell);
      cell->update();
    });
    widget = cell;
  } else if (auto* panel = dynamic_cast<Panel*>(&control)) {
    auto* label = new ClickPanel(*panel, app_, parent);
    Bind(control, [panel, label] {
      SyncGeometry(*panel, label);
      label->setText(Text(panel->Caption()));
      SetTextColor(label, *panel);
    });
    widget = label;
  } else if (auto* bar = dynamic_cast<StatusBar*>(&control)) {
    auto* status = new StatusBarWidget(*bar, parent);
    Bind(control, [bar, status] {
      SyncGeometry(*bar, status);
      status->PanelsChanged();
    });
    widget = status;
  } else if (auto* notebook = dynamic_cast<TabbedNotebook*>(&control)) {
    auto* tabs = new NotebookWidget(*notebook, parent);
    for (Control* page : notebook->Children()) {
      auto* page_widget = new QWidget();
      widgets_[page] = page_widget;
      BuildChildren(*static_cast<Container*>(page), page_widget);
      tabs->AddPage(page_widget, *page);
    }
    Bind(control, [notebook, tabs] {
      SyncGeometry(*notebook, tabs);
      tabs->Sync();
    });
    widget = tabs;
  } else if (auto* group = dynamic_cast<GroupBox*>(&control)) {
    auto* box = new GroupBoxWidget(*group, parent);
    BuildChildren(*group, box);
    Bind(control, [group, box] {
      SyncGeometry(*group, box);
      box->setTitle(Text(group->Caption()));
    });
    widget = box;
  } else if (auto* text = dynamic_cast<Label*>(&control)) {
    auto* label = new TextLabel(parent);
    Bind(control, [text, label] {
      SyncGeometry(*text, label);
      label->SetTabStop(text->TabStop());
      label->setText(Text(text->Caption()));
      label->Place(*text);
      SetTextColor(label, *text);
    });
    widget = label;
  } else if (auto* animate = dynamic_cast<Animate*>(&control)) {
    // The clip loops exactly while the control is shown and active with a file.
    auto* area = new QWidget(parent);
    Bind(control, [this, animate, area] {
      SyncGeometry(*animate, area);
      if (clips_ == nullptr) return;
      if (animate->Visible() && animate->Active() && !animate->FileName().empty())
        clips_->ShowClip(area, animate->FileName());
      else
        clips_->StopClip(area);
    });
    widget = area;
  } else if (dynamic_cast<Bevel*>(&control) != nullptr) {
    auto* bevel = new BevelFrame(control, parent);
    Bind(control, [&control, bevel] { SyncGeometry(control, bevel); });
    widget = bevel;
  } else {
    // Controls with no look of their own here (the hidden store) still get a place so that
    // stacking and visibility hold.
    auto* placeholder = new QWidget(parent);
    Bind(control, [&control, placeholder] { SyncGeometry(control, placeholder); });
    widget = placeholder;
  }
  widgets_[&control] = widget;
  ShowToReaders(*widget, control);
  return widget;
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

QWidget* QtWindow::WidgetOf(const Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* QtWindow::ActionOf(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

}  // namespace kn::ui::qt
