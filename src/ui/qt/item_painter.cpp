// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/item_painter.h"

#include <qdrawutil.h>

#include <QPainterPath>
#include <variant>

#include "ui/notebook_layout.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

QRect ToQRect(const Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

struct ItemPainter {
  QPainter& painter;
  const QWidget& widget;

  void operator()(const FillItem& fill) const {
    painter.fillRect(ToQRect(fill.rect), ToQColor(fill.color, widget.palette()));
  }

  void operator()(const FrameItem& frame) const {
    const QRect rect = ToQRect(frame.rect);
    const QPalette& palette = widget.palette();
    switch (frame.edge) {
      case Edge::kOutline:
        painter.setPen(ToQColor(kFlatButtonOutline, palette));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        return;
      case Edge::kRaised:
      case Edge::kSunken:
        qDrawWinButton(&painter, rect, palette, frame.edge == Edge::kSunken);
        return;
      case Edge::kRaisedThin:
      case Edge::kSunkenThin:
        qDrawShadePanel(&painter, rect, palette, frame.edge == Edge::kSunkenThin, 1);
        return;
      case Edge::kBevel:
      case Edge::kEtched:
        qDrawShadeRect(&painter, rect, palette, true, 1);
        return;
      case Edge::kPage:
        qDrawWinButton(&painter, rect, palette, false);
        return;
      case Edge::kSelectedTab:
        // Over the page's edge: the tab and its page are one.
        return Tab(rect.adjusted(0, 0, 0, kNotebookFrame));
      case Edge::kTab:
        return Tab(rect);
    }
  }

  // The face, raised at the left, the top and the right: light outside and lighter within on
  // the left and the top, the shadow outside and the darker one within on the right.
  void Tab(const QRect& r) const {
    const QPalette& palette = widget.palette();
    painter.fillRect(r, palette.color(QPalette::Button));
    const auto line = [this](QPalette::ColorRole role, int x1, int y1, int x2, int y2) {
      painter.setPen(widget.palette().color(role));
      painter.drawLine(x1, y1, x2, y2);
    };
    line(QPalette::Light, r.left(), r.top(), r.right() - 1, r.top());
    line(QPalette::Light, r.left(), r.top(), r.left(), r.bottom());
    line(QPalette::Midlight, r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    line(QPalette::Midlight, r.left() + 1, r.top() + 1, r.left() + 1, r.bottom());
    line(QPalette::Shadow, r.right(), r.top(), r.right(), r.bottom());
    line(QPalette::Dark, r.right() - 1, r.top() + 1, r.right() - 1, r.bottom());
  }

  void operator()(const TextItem& text) const {
    QFont font = ToQFont(text.font);
    if (text.fitted_size > 0 && text.fitted_size != font.pixelSize())
      font.setPixelSize(text.fitted_size);
    painter.setFont(font);
    painter.setPen(ToQColor(text.color, widget.palette()));
    const QRect box = ToQRect(text.box);
    QString caption = QString::fromStdString(text.text);
    if (text.ellipsis)
      caption = painter.fontMetrics().elidedText(caption, Qt::ElideRight, box.width());
    int flags = text.align == TextItem::Align::kCentre ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= text.middle ? Qt::AlignVCenter : Qt::AlignTop;
    if (!text.clip) flags |= Qt::TextDontClip;
    painter.drawText(box, flags, caption);
  }

  void operator()(const FocusItem& focus) const {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(widget.palette().color(QPalette::Highlight));
    // The band as the outer rectangle less the inner one, whole pixels for any width.
    const QRect outer = ToQRect(focus.rect);
    QPainterPath band;
    band.addRect(outer);
    band.addRect(outer.adjusted(focus.width, focus.width, -focus.width, -focus.width));
    painter.drawPath(band);
    painter.restore();
  }
  void operator()(const ChartItem&) const {}  // a chart is a widget of its own (chart_widgets.h)
};

}  // namespace

void PaintItems(QPainter& painter, const QWidget& widget, const std::vector<DrawItem>& items) {
  const ItemPainter paint{painter, widget};
  for (const DrawItem& item : items) std::visit(paint, item);
}

}  // namespace kn::ui::qt
