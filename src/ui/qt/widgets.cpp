// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/widgets.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/pointer.h"
#include "ui/qt/design_look.h"
#include "ui/qt/item_painter.h"
#include "ui/qt/qt_font_measures.h"

namespace kn::ui::qt {

QColor ToQColor(Color color, const QPalette& palette) {
  if (color == clWindowText) return palette.color(QPalette::WindowText);
  if (color == clBtnFace) return palette.color(QPalette::Button);
  if (color == clWindow) return palette.color(QPalette::Base);
  return QColor::fromRgb(color & 0xFFFFFF);
}

namespace {

// The design's faces rarely exist here. Each design family is matched once to the first of
// its stand-ins that is installed (all have Cyrillic letters), so that no font sends the
// font matcher looking for a missing face again: that search is the dearest part of
// making the window.
QString InstalledFamily(const std::string& family) {
  static std::vector<std::pair<std::string, QString>> matched;
  for (const auto& [design, installed] : matched)
    if (design == family) return installed;
  const QStringList stand_ins =
      family == "Comic Sans MS"
          ? QStringList{"Comic Sans MS", "Comic Neue", "DejaVu Sans"}
          : QStringList{QString::fromStdString(family), "Liberation Sans", "DejaVu Sans"};
  // Looked up in the list of installed families: asking the font database about a missing
  // family sends fontconfig through all its substitution rules, a few milliseconds each time.
  static const QStringList families = QFontDatabase::families();
  QString installed = stand_ins.back();
  for (const QString& candidate : stand_ins) {
    if (families.contains(candidate, Qt::CaseInsensitive)) {
      installed = candidate;
      break;
    }
  }
  return matched.emplace_back(family, installed).second;
}

}  // namespace

QFont ToQFont(const Font& font) {
  // A handful of fonts serve every control, and each sync asks again: each is made once.
  static std::vector<std::pair<Font, QFont>> made;
  for (const auto& [known, qfont] : made)
    if (known == font) return qfont;
  QFont result(InstalledFamily(font.family));
  result.setPixelSize(font.pixel_height);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return made.emplace_back(font, result).second;
}

namespace {

// Menu bar titles padded by 5 px at the sides and 2 px above and below, and no line under
// the bar or its titles.
class PlainMenuBarStyle : public QProxyStyle {
 public:
  // On the game's own style: without one, a proxy takes the style -style asked for.
  PlainMenuBarStyle() : QProxyStyle(NewDesignStyle()) {}
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    if (type == CT_MenuBarItem) return contents + QSize(10, 4);
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarEmptyArea) {
      painter->fillRect(option->rect, option->palette.window());
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool open =
        option->state.testFlag(State_Selected) && option->state.testFlag(State_Sunken);
    if (element == CE_MenuBarItem && !open) {
      painter->save();
      painter->setPen(option->palette.window().color());
      painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
      painter->restore();
    }
  }
};

}  // namespace

void MakeMenuBarPlain(QMenuBar* bar) {
  // A style, not a style sheet: a sheet would restyle the bar and each of its menus at
  // start, a dear part of the first frame.
  static PlainMenuBarStyle* style = new PlainMenuBarStyle;  // lives as long as the program
  bar->setStyle(style);
}

CellButton::CellButton(Control& control, Dispatcher& dispatcher, QWidget* parent)
    : QAbstractButton(parent), ControlWidget(control, dispatcher) {
  setFocusPolicy(Qt::StrongFocus);
  QObject::connect(this, &QAbstractButton::clicked, [this] { Activate(); });
}

void CellButton::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void CellButton::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}

void CellButton::RefreshHover() {
  const bool hovered = isVisible() && QApplication::widgetAt(QCursor::pos()) == this;
  if (hovered == hovered_) return;
  hovered_ = hovered;
  update();
}

namespace {

// What the model presents of a control in the widget's own coordinates; only a cell has a
// caption to fit.
std::vector<DrawItem> ItemsOf(const Control& control, const QWidget& widget,
                              CaptionFitter* fitter = nullptr, const Marks& marks = {}) {
  CaptionFitter none;
  return PresentControl(control, {0, 0, widget.width(), widget.height()}, marks, QtFontMeasures(),
                        fitter != nullptr ? *fitter : none);
}

}  // namespace

void CellButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Control& cell = Model();
  PaintItems(
      painter, *this,
      ItemsOf(cell, *this, &fitter_,
              {hovered_ && isEnabled() ? &cell : nullptr, isDown() ? &cell : nullptr, &cell}));
}

void BevelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintItems(painter, *this, ItemsOf(bevel_, *this));
}

ClickPanel::ClickPanel(Control& control, Dispatcher& dispatcher, QWidget* parent)
    : QLabel(parent), ControlWidget(control, dispatcher) {
  setFocusPolicy(Qt::StrongFocus);
}

void ClickPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintItems(painter, *this, ItemsOf(Model(), *this, nullptr, {nullptr, nullptr, &Model()}));
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Activate();
}

void TextLabel::SetTabStop(bool tab_stop) {
  setFocusPolicy(tab_stop ? Qt::TabFocus : Qt::NoFocus);
  const int room = tab_stop ? kValueFrameReach : 0;
  setContentsMargins(room, room, room, room);
}

void TextLabel::Place(const Label& label) {
  const int room = contentsMargins().left();
  const Rect text = TextRect(label, label.Bounds(), QtFontMeasures());
  setGeometry(text.left - room, text.top - room, text.width + 2 * room, text.height + 2 * room);
}

// The label is as large as its text and the frame's room (Place): the frame runs along its edge.
void TextLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  PaintItems(painter, *this, {FocusItem{{0, 0, width(), height()}, kValueFrameWidth}});
}

void StatusBarWidget::PanelsChanged() {
  setToolTip(
      QString::fromStdString(StatusBarTip(bar_.Panels(), QtTextMeasure(fontMetrics()))));
  update();
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintItems(painter, *this, ItemsOf(bar_, *this));
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintItems(painter, *this, ItemsOf(group_, *this));
}

}  // namespace kn::ui::qt
