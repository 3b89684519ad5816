// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/form_canvas.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/qt/accessible_canvas.h"
#include "ui/qt/announcer.h"
#include "ui/qt/item_painter.h"
#include "ui/qt/key_map.h"
#include "ui/qt/qt_font_measures.h"
#include "ui/qt/qt_media.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

Point ModelPoint(QPoint at) {
  return {at.x(), at.y()};
}

}  // namespace

FormCanvas::FormCanvas(Form& form, Application& app, ClipHost* clips,
                       std::function<void()> open_menu, QWidget* parent)
    : QWidget(parent),
      form_(form),
      app_(app),
      clips_(clips),
      open_menu_(std::move(open_menu)),
      keyboard_(form, app),
      pointer_(form, app, keyboard_,
               [this](const TabbedNotebook& notebook) { return TabRowsOf(notebook); }),
      announcer_(new Announcer(this)),
      accessible_(std::make_unique<AccessibleCanvas>(*this)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setFont(ToQFont(Font{}));
  BindTree(form_);
}

// The bindings detach every view as they go, before the widget.
FormCanvas::~FormCanvas() {
  for (Container* container : containers_) container->OnStackingChanged = nullptr;
  bindings_.clear();
}

TabRows FormCanvas::TabRowsOf(const TabbedNotebook& notebook) const {
  return ui::TabRowsOf(notebook, QtFontMeasures());
}

QWidget* FormCanvas::ClipAreaOf(const Control& clip) const {
  const auto it = clip_areas_.find(&clip);
  return it == clip_areas_.end() ? nullptr : it->second;
}

QAccessibleInterface* FormCanvas::ReaderNode(const Control& control) const {
  return accessible_->NodeOf(control);
}

void FormCanvas::BindTree(Container& container) {
  containers_.push_back(&container);
  container.OnStackingChanged = [this] { Refresh(); };
  for (Control* child : container.Children()) {
    if (auto* clip = dynamic_cast<Animate*>(child)) {
      auto* area = new QWidget(this);
      area->setAttribute(Qt::WA_TransparentForMouseEvents);
      clip_areas_[clip] = area;
    }
    bindings_.push_back(std::make_unique<ViewBinding>(
        *child, [this, child] { Changed(*child); },
        [this](const std::string& news) { Say(news); }));
    if (auto* inner = dynamic_cast<Container*>(child)) BindTree(*inner);
  }
}

// The clip loops exactly while the control is shown and active with a file.
void FormCanvas::Changed(const Control& control) {
  if (const auto it = clip_areas_.find(&control); it != clip_areas_.end()) {
    const auto& clip = static_cast<const Animate&>(control);
    const Rect& b = clip.Bounds();
    it->second->setGeometry(b.left, b.top, b.width, b.height);
    it->second->setVisible(clip.Shown());
    if (clips_ != nullptr) {
      if (clip.Visible() && clip.Active() && !clip.FileName().empty())
        clips_->ShowClip(it->second, clip.FileName());
      else
        clips_->StopClip(it->second);
    }
  }
  update();
  accessible_->Changed(control);
}

void FormCanvas::Refresh() {
  if (underMouse()) pointer_.Move(ModelPoint(mapFromGlobal(QCursor::pos())));
  update();
  accessible_->ChangedAll();
}

void FormCanvas::FocusMoved() {
  update();
  accessible_->FocusMoved();
}

void FormCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  const Marks marks{pointer_.Hovered(), pointer_.Pressed(),
                    hasFocus() ? keyboard_.Framed() : nullptr};
  PaintItems(painter, *this, Present(form_, marks, QtFontMeasures(), fitter_));
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (pointer_.Move(ModelPoint(event->position().toPoint()))) update();
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pointer_.Press(ModelPoint(event->position().toPoint()));
  FocusMoved();
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pointer_.Release(ModelPoint(event->position().toPoint()));
  update();
}

void FormCanvas::leaveEvent(QEvent*) {
  pointer_.Leave();
  update();
}

void FormCanvas::Say(const std::string& news) {
  if (held_news_)
    held_news_->push_back(news);
  else
    announcer_->Say(QString::fromStdString(news));
}

void FormCanvas::keyPressEvent(QKeyEvent* event) {
  held_news_.emplace();
  const KeyOutcome outcome = keyboard_.KeyDown(KeyOf(*event));
  if (outcome == KeyOutcome::kTaken) FocusMoved();
  const std::vector<std::string> held = std::move(*held_news_);
  held_news_.reset();
  for (const std::string& news : held) Say(news);
  if (outcome == KeyOutcome::kNotMine) QWidget::keyPressEvent(event);
  if (outcome == KeyOutcome::kOpenMenu && open_menu_) open_menu_();
}

void FormCanvas::focusInEvent(QFocusEvent*) {
  FocusMoved();
}

void FormCanvas::focusOutEvent(QFocusEvent*) {
  FocusMoved();
}

bool FormCanvas::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  ShowTip(static_cast<QHelpEvent*>(event)->pos());
  return true;
}

// In the font of the control under the pointer, as the model measures what is cut.
void FormCanvas::ShowTip(QPoint at) {
  const Control* over = form_.ControlAt(at.x(), at.y());
  const std::string tip =
      over == nullptr ? std::string()
                      : PointerTip(form_, ModelPoint(at), *QtFontMeasures().In(over->GetFont()));
  if (tip.empty())
    QToolTip::hideText();
  else
    QToolTip::showText(mapToGlobal(at), QString::fromStdString(tip), this);
}

}  // namespace kn::ui::qt
