// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/widgets.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/caption_fit.h"
#include "ui/pointer.h"
#include "ui/qt/design_look.h"
#include "ui/qt/qt_text_measure.h"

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

namespace {

// The largest size of font, at most its own, at which text lies whole inside area.
QFont FittingFont(const QFont& font, const QString& text, const Rect& area) {
  const int size = FittingPixelSize(font.pixelSize(), area.width, area.height, [&](int pixel_size) {
    QFont sized = font;
    sized.setPixelSize(pixel_size);
    const QFontMetricsF metrics(sized);
    const QRectF ink = metrics.tightBoundingRect(text);
    return CaptionInk{metrics.horizontalAdvance(text), ink.left(), ink.right(), metrics.height()};
  });
  QFont fitted = font;
  if (size != font.pixelSize()) fitted.setPixelSize(size);
  return fitted;
}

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

void CellButton::SetFlat(bool flat) {
  flat_ = flat;
  update();
}

void CellButton::SetTextColor(const QColor& color) {
  text_color_ = color;
  update();
}

void CellButton::SetFace(const QString& face) {
  if (face == face_) return;
  face_ = face;
  update();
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

void CellButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Button));
  if (!flat_)
    qDrawWinButton(&painter, rect(), pal, isDown());
  else if (hovered_ && isEnabled())
    qDrawShadePanel(&painter, rect(), pal, isDown(), 1);
  else {
    painter.setPen(ToQColor(kFlatButtonOutline, pal));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // An empty cell has no mark to fit: the start's board loads no font for the marks.
  if (!face_.isEmpty()) {
    painter.setPen(text_color_.isValid() ? text_color_ : pal.color(QPalette::ButtonText));
    if (fitted_text_ != face_ || fitted_from_ != font()) {
      fitted_text_ = face_;
      fitted_from_ = font();
      fitted_font_ = FittingFont(font(), face_, CaptionArea(width(), height()));
    }
    painter.setFont(fitted_font_);
    painter.drawText(rect(), Qt::AlignCenter, face_);
  }
  DrawFocusFrame(painter, *this);
}

void BevelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadeRect(&painter, rect(), palette(), true, 1);
}

ClickPanel::ClickPanel(Control& control, Dispatcher& dispatcher, QWidget* parent)
    : QLabel(parent), ControlWidget(control, dispatcher) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
}

void ClickPanel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawFocusFrame(painter, *this);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Activate();
}

void TextLabel::SetTabStop(bool tab_stop) {
  setFocusPolicy(tab_stop ? Qt::TabFocus : Qt::NoFocus);
  const int room = tab_stop ? kValueFrameReach : 0;
  setContentsMargins(room, room, room, room);
}

void TextLabel::Place(const Rect& bounds) {
  move(QPoint(bounds.left, bounds.top) - QPoint(contentsMargins().left(), contentsMargins().top()));
  adjustSize();
}

void TextLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawFocusFrame(painter, *this, kValueFrameWidth, kValueFrameWidth);
}

void StatusBarWidget::SetPanels(const std::vector<StatusPanel>& panels) {
  panels_ = panels;
  setToolTip(QString::fromStdString(StatusBarTip(panels_, QtTextMeasure(fontMetrics()))));
  update();
}

void StatusBarWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setFont(font());
  int left = 0;
  // Panels that start right of what is painted (those beyond the narrow window's edge) are
  // not laid out: their text would cost its shaping for nothing.
  for (std::size_t i = 0; i < panels_.size() && left <= event->rect().right(); ++i) {
    // The last panel takes the rest of the bar, as a docked bar's last panel does.
    const int width = i + 1 == panels_.size() ? std::max(panels_[i].width, this->width() - left)
                                              : panels_[i].width;
    const QRect box(left, 2, width - 2, height() - 2);
    qDrawShadePanel(&painter, box, palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text_box = box.adjusted(3, 0, -2, 0);
    painter.drawText(text_box, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(QString::fromStdString(panels_[i].text),
                                                      Qt::ElideRight, text_box.width()));
    left += width;
  }
}

}  // namespace kn::ui::qt
