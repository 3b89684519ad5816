// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/canvas_painter.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace kn::ui::web {
namespace {

EM_JS(void, PageFill, (int window, int left, int top, int right, int bottom, int rgb),
      { Module.knPage.window(window).fill(left, top, right, bottom, rgb); });
EM_JS(void, PageText,
      (int window, const char* text, const char* font, int rgb, int centre, int middle, int left,
       int top, int right, int bottom, int clip, int ellipsis, int underline),
      {
        Module.knPage.window(window).text(UTF8ToString(text), UTF8ToString(font), rgb, centre,
                                          middle, left, top, right, bottom, clip, ellipsis,
                                          underline);
      });
EM_JS(void, PageChartText,
      (int window, const char* text, const char* font, int rgb, int align, int valign, double left,
       double top, double width, double height),
      {
        Module.knPage.window(window).chartText(UTF8ToString(text), UTF8ToString(font), rgb, align,
                                               valign, left, top, width, height);
      });
EM_JS(void, PageLine,
      (int window, double x0, double y0, double x1, double y1, int rgb, int dashed, double width),
      { Module.knPage.window(window).line(x0, y0, x1, y1, rgb, dashed, width); });
// A series' dots are set on a layer of their own, then laid on the chart with their opacity:
// where two overlap, the chart shows them once.
EM_JS(void, PageDotsBegin, (int window, int rgb), { Module.knPage.window(window).dotsBegin(rgb); });
EM_JS(void, PageDot, (int window, int left, int top, int right, int bottom),
      { Module.knPage.window(window).dot(left, top, right, bottom); });
EM_JS(void, PageDotsEnd, (int window, double opacity, int left, int top, int right, int bottom),
      { Module.knPage.window(window).dotsEnd(opacity, left, top, right, bottom); });

// The design's light palette: the face of the controls, their text, and a list's background.
constexpr int kFace = 0xF0F0F0, kText = 0x000000, kWindow = 0xFFFFFF;
// The lines of the game's own platform's edges, from light to dark.
constexpr int kHighlight = 0xFFFFFF, kLight = 0xE3E3E3, kShadow = 0xA0A0A0, kDarkShadow = 0x696969;
constexpr int kFocus = 0x0078D7;

// One line of an edge, a device pixel wide: its colour at the top and left, and at the bottom
// and right.
struct EdgeLine {
  int top_left;
  int bottom_right;
};
std::vector<EdgeLine> LinesOf(Edge edge) {
  switch (edge) {
    case Edge::kOutline:
      return {};  // a band a model pixel wide instead
    case Edge::kRaised:
    case Edge::kPage:
      return {{kLight, kDarkShadow}, {kHighlight, kShadow}};
    case Edge::kSunken:
      return {{kShadow, kHighlight}, {kDarkShadow, kLight}};
    case Edge::kRaisedThin:
      return {{kHighlight, kShadow}};
    case Edge::kSunkenThin:
    case Edge::kBevel:
      return {{kShadow, kHighlight}};
    case Edge::kEtched:
      return {{kShadow, kHighlight}, {kHighlight, kShadow}};
    case Edge::kTab:
    case Edge::kSelectedTab:
      return {{kHighlight, kDarkShadow}, {kLight, kShadow}};
  }
  return {};
}

struct Box {
  int left, top, right, bottom;
};

}  // namespace

int RgbOf(Color color) {
  if (color == clBtnFace) return kFace;
  if (color == clWindow) return kWindow;
  if (color == clWindowText || IsSystemColor(color)) return kText;
  return static_cast<int>(color & 0xFFFFFF);
}

struct CanvasPainter::ItemPainter {
  int window;
  const CanvasMeasures& measures;

  int Device(int model) const { return static_cast<int>(std::lround(model * measures.Scale())); }
  Box BoxOf(const Rect& r) const {
    return {Device(r.left), Device(r.top), Device(r.left + r.width), Device(r.top + r.height)};
  }
  void Fill(const Box& b, int rgb) const {
    PageFill(window, b.left, b.top, b.right, b.bottom, rgb);
  }
  // A band width device pixels wide from the box's edge in, in one colour.
  void Band(Box b, int width, int top_left, int bottom_right, bool bottom = true) const {
    for (int i = 0; i < width && b.right - b.left > 1 && b.bottom - b.top > 1; ++i) {
      Fill({b.left, b.top, b.right, b.top + 1}, top_left);
      Fill({b.left, b.top, b.left + 1, b.bottom}, top_left);
      Fill({b.right - 1, b.top, b.right, b.bottom}, bottom_right);
      if (bottom) Fill({b.left, b.bottom - 1, b.right, b.bottom}, bottom_right);
      b = {b.left + 1, b.top + 1, b.right - 1, bottom ? b.bottom - 1 : b.bottom};
    }
  }

  void operator()(const FillItem& fill) const { Fill(BoxOf(fill.rect), RgbOf(fill.color)); }

  void operator()(const FrameItem& frame) const {
    Box box = BoxOf(frame.rect);
    if (frame.edge == Edge::kOutline)
      return Band(box, Device(1), RgbOf(kFlatButtonOutline), RgbOf(kFlatButtonOutline));
    const bool tab = frame.edge == Edge::kTab || frame.edge == Edge::kSelectedTab;
    if (frame.edge == Edge::kSelectedTab) box.bottom += 2;  // over the page's edge
    if (tab) Fill(box, kFace);
    for (const EdgeLine& line : LinesOf(frame.edge)) {
      Band(box, 1, line.top_left, line.bottom_right, !tab);
      box = {box.left + 1, box.top + 1, box.right - 1, tab ? box.bottom : box.bottom - 1};
    }
  }

  void operator()(const TextItem& text) const {
    Font font = text.font;
    double scale = measures.Scale();
    if (text.fitted_size > 0) {
      font.pixel_height = text.fitted_size;
      scale = 1;
    }
    const Box box = BoxOf(text.box);
    PageText(window, text.text.c_str(), CssFont(font, scale).c_str(), RgbOf(text.color),
             text.align == TextItem::Align::kCentre, text.middle, box.left, box.top, box.right,
             box.bottom, text.clip, text.ellipsis, font.underline);
  }

  void operator()(const FocusItem& focus) const {
    Band(BoxOf(focus.rect), Device(focus.width), kFocus, kFocus);
  }

  void operator()(const ChartItem& item) const {
    const Control& chart = *item.chart;
    const double s = measures.Scale();
    const double x0 = item.rect.left * s, y0 = item.rect.top * s;
    const std::string font = CssFont(chart.GetFont(), s);
    const auto at = [&](double model, double origin) { return origin + model * s; };
    for (const ChartShape& shape : ChartShapesOf(chart, *measures.In(chart.GetFont()))) {
      if (const auto* fill = std::get_if<ChartFill>(&shape)) {
        const RectF& r = fill->rect;
        Fill({static_cast<int>(std::lround(at(r.left, x0))),
              static_cast<int>(std::lround(at(r.top, y0))),
              static_cast<int>(std::lround(at(r.left + r.width, x0))),
              static_cast<int>(std::lround(at(r.top + r.height, y0)))},
             RgbOf(fill->color));
      } else if (const auto* line = std::get_if<ChartLine>(&shape)) {
        // A pixel's centre: half a pixel in.
        PageLine(window, at(line->from.x + 0.5, x0), at(line->from.y + 0.5, y0),
                 at(line->to.x + 0.5, x0), at(line->to.y + 0.5, y0), RgbOf(line->color),
                 line->dashed, s);
      } else if (const auto* text = std::get_if<ChartText>(&shape)) {
        PageChartText(window, text->text.c_str(), font.c_str(), RgbOf(text->color),
                      static_cast<int>(text->align), static_cast<int>(text->valign),
                      at(text->box.left, x0), at(text->box.top, y0), text->box.width * s,
                      text->box.height * s);
      } else if (const auto* dots = std::get_if<ChartDots>(&shape)) {
        PageDotsBegin(window, RgbOf(dots->color));
        for (const Point& corner : dots->corners)
          PageDot(window, static_cast<int>(std::lround(at(corner.x, x0))),
                  static_cast<int>(std::lround(at(corner.y, y0))),
                  static_cast<int>(std::lround(at(corner.x + dots->size, x0))),
                  static_cast<int>(std::lround(at(corner.y + dots->size, y0))));
        const Box cut = BoxOf(item.rect);
        PageDotsEnd(window, dots->opacity, cut.left, cut.top, cut.right, cut.bottom);
      }
    }
  }
};

void CanvasPainter::Paint(const std::vector<DrawItem>& items) const {
  const ItemPainter painter{window_, measures_};
  for (const DrawItem& item : items) std::visit(painter, item);
}

}  // namespace kn::ui::web
