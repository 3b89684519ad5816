// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/control_painter.h"

#include "ui/win32/chart_painter.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// How wide DrawEdge draws a raised edge, in the device's pixels at every scale.
constexpr int kRaisedEdge = 2;

// The one brush of the flat buttons' outline, made once for the program's life.
HBRUSH OutlineBrush() {
  static const HBRUSH brush = CreateSolidBrush(ToColorRef(kFlatButtonOutline));
  return brush;
}

}  // namespace

COLORREF ToColorRef(Color color) {
  // A system colour carries the index GetSysColor takes in its low byte.
  if (IsSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFF));
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// Each item with GDI's own primitives, in the device's pixels.
struct ControlPainter::ItemPainter {
  HDC dc;
  POINT origin;
  const DpiScale& scale;
  FontCache& fonts;

  RECT Box(const Rect& model) const {
    RECT box = scale.ToDevice(model);
    OffsetRect(&box, origin.x, origin.y);
    return box;
  }

  // A band of lines, each as wide as a model pixel is on the device, from the box's edge in.
  void Band(RECT box, HBRUSH brush, int model_width) const {
    for (int i = scale.ToDevice(model_width); i > 0; --i) {
      FrameRect(dc, &box, brush);
      InflateRect(&box, -1, -1);
    }
  }

  void operator()(const FillItem& fill) const {
    const RECT box = Box(fill.rect);
    if (IsSystemColor(fill.color)) {
      FillRect(dc, &box, GetSysColorBrush(static_cast<int>(fill.color & 0xFF)));
    } else {
      const HBRUSH brush = CreateSolidBrush(ToColorRef(fill.color));
      FillRect(dc, &box, brush);
      DeleteObject(brush);
    }
  }

  void operator()(const FrameItem& frame) const {
    RECT box = Box(frame.rect);
    switch (frame.edge) {
      case Edge::kOutline:
        return Band(box, OutlineBrush(), 1);
      case Edge::kRaised:
      case Edge::kPage:
        DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
        return;
      case Edge::kSunken:
        DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
        return;
      case Edge::kRaisedThin:
        DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
        return;
      case Edge::kSunkenThin:
      case Edge::kBevel:
        DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
        return;
      case Edge::kEtched:
        DrawEdge(dc, &box, EDGE_ETCHED, BF_RECT);
        return;
      case Edge::kSelectedTab:
        box.bottom += kRaisedEdge;  // over the page's edge: the tab and its page are one
        [[fallthrough]];
      case Edge::kTab:
        FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &box, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
        return;
    }
  }

  void operator()(const TextItem& text) const {
    Font font = text.font;
    if (text.fitted_size > 0) font.pixel_height = text.fitted_size;
    SelectObject(dc, text.fitted_size > 0 ? fonts.Get(font) : fonts.Get(font, scale));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(text.color));
    UINT format = DT_NOPREFIX | (text.align == TextItem::Align::kCentre ? DT_CENTER : DT_LEFT);
    format |= text.middle ? DT_VCENTER | DT_SINGLELINE : DT_TOP;
    if (!text.clip) format |= DT_NOCLIP;
    if (text.ellipsis) format |= DT_END_ELLIPSIS;
    RECT box = Box(text.box);
    const std::wstring wide = Wide(text.text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, format);
  }

  void operator()(const FocusItem& focus) const {
    Band(Box(focus.rect), GetSysColorBrush(COLOR_HIGHLIGHT), focus.width);
  }

  void operator()(const ChartItem& chart) const {
    PaintChart(dc, *chart.chart, Box(chart.rect), fonts.Get(chart.chart->GetFont(), scale), scale);
  }
};

void ControlPainter::PaintChildren(HDC dc, const Container& container, POINT origin,
                                   const Marks& marks) {
  const ItemPainter painter{dc, origin, scale_, fonts_};
  for (const DrawItem& item : Present(container, marks, measures_, fitter_))
    std::visit(painter, item);
}

TabRows ControlPainter::TabRowsOf(const TabbedNotebook& notebook) const {
  return ui::TabRowsOf(notebook, measures_);
}

}  // namespace kn::ui::win32
