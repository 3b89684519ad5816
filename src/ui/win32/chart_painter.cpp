// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/chart_painter.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "ui/chart_layout.h"
#include "ui/charts.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/gdi_text_measure.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

int Pixel(double value) {
  return static_cast<int>(std::lround(value));
}

// The shapes' coordinates are the chart's own; the device context's origin is the box's.
class ShapePainter {
 public:
  ShapePainter(HDC dc, RECT box) : dc_(dc), box_(box) {}

  void operator()(const ChartFill& fill) const {
    const RECT rect{box_.left + Pixel(fill.rect.left), box_.top + Pixel(fill.rect.top),
                    box_.left + Pixel(fill.rect.left + fill.rect.width),
                    box_.top + Pixel(fill.rect.top + fill.rect.height)};
    const HBRUSH brush = CreateSolidBrush(ToColorRef(fill.color));
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
  }

  // A dashed line takes a geometric pen: a cosmetic pen's dashes are counted in the device's
  // style units, three pixels on a screen, not in pixels. LineTo leaves the last pixel out,
  // and the line has both ends.
  void operator()(const ChartLine& line) const {
    LOGBRUSH colour{BS_SOLID, ToColorRef(line.color), 0};
    static constexpr DWORD kDashes[] = {4, 2};
    const HPEN pen = line.dashed ? ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 1,
                                                &colour, 2, kDashes)
                                 : ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &colour, 0, nullptr);
    const HGDIOBJ old_pen = SelectObject(dc_, pen);
    const POINT from{box_.left + Pixel(line.from.x), box_.top + Pixel(line.from.y)};
    const POINT to{box_.left + Pixel(line.to.x), box_.top + Pixel(line.to.y)};
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
    if (!line.dashed) SetPixel(dc_, to.x, to.y, colour.lbColor);
    SelectObject(dc_, old_pen);
    DeleteObject(pen);
  }

  void operator()(const ChartText& text) const {
    const std::wstring wide = Wide(text.text);
    SetTextColor(dc_, ToColorRef(text.color));
    if (text.valign == ChartText::VAlign::kBaseline) {
      const UINT old_align = SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
      TextOutW(dc_, box_.left + Pixel(text.box.left), box_.top + Pixel(text.box.top), wide.c_str(),
               static_cast<int>(wide.size()));
      SetTextAlign(dc_, old_align);
      return;
    }
    RECT rect{box_.left + Pixel(text.box.left), box_.top + Pixel(text.box.top),
              box_.left + Pixel(text.box.left + text.box.width),
              box_.top + Pixel(text.box.top + text.box.height)};
    const UINT horizontal = text.align == ChartText::Align::kLeft    ? DT_LEFT
                            : text.align == ChartText::Align::kRight ? DT_RIGHT
                                                                     : DT_CENTER;
    const UINT vertical = text.valign == ChartText::VAlign::kTop      ? DT_TOP
                          : text.valign == ChartText::VAlign::kBottom ? DT_BOTTOM
                                                                      : DT_VCENTER;
    DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &rect,
              horizontal | vertical | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
  }

  // The dots are set straight into a bitmap of the chart's size and laid on at once with
  // their opacity: a long history puts a hundred thousand of them on a few hundred pixels,
  // far too many to draw one by one.
  void operator()(const ChartDots& dots) const {
    const int width = box_.right - box_.left, height = box_.bottom - box_.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return;
    // Premultiplied by the opacity, as AlphaBlend takes it; elsewhere wholly clear.
    const COLORREF colour = ToColorRef(dots.color);
    const double alpha = std::clamp(dots.opacity, 0.0, 1.0);
    auto channel = [alpha](int value) { return static_cast<DWORD>(std::lround(value * alpha)); };
    const DWORD pixel = channel(255) << 24 | channel(GetRValue(colour)) << 16 |
                        channel(GetGValue(colour)) << 8 | channel(GetBValue(colour));
    auto* rows = static_cast<DWORD*>(bits);
    std::fill(rows, rows + width * height, 0);
    for (const Point& corner : dots.corners) {
      const int left = std::max(corner.x, 0), right = std::min(corner.x + dots.size, width);
      for (int y = std::max(corner.y, 0); y < std::min(corner.y + dots.size, height); ++y)
        std::fill(rows + y * width + left, rows + y * width + std::max(left, right), pixel);
    }
    const HDC source = CreateCompatibleDC(dc_);
    const HGDIOBJ old_bitmap = SelectObject(source, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc_, box_.left, box_.top, width, height, source, 0, 0, width, height, blend);
    SelectObject(source, old_bitmap);
    DeleteDC(source);
    DeleteObject(bitmap);
  }

 private:
  HDC dc_;
  RECT box_;
};

std::vector<ChartShape> ChartShapes(const Control& chart, int width, int height,
                                    const TextMeasure& measure) {
  if (const auto* bars = dynamic_cast<const BarChart*>(&chart))
    return DrawBarChart(*bars, width, height, measure);
  if (const auto* points = dynamic_cast<const PointChart*>(&chart))
    return DrawPointChart(*points, width, height, measure);
  return {};
}

}  // namespace

bool IsChart(const Control& control) {
  return dynamic_cast<const BarChart*>(&control) != nullptr ||
         dynamic_cast<const PointChart*>(&control) != nullptr;
}

void PaintChart(HDC dc, const Control& chart, RECT box, HFONT font) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width <= 0 || height <= 0) return;
  const GdiTextMeasure measure(dc, font);  // keeps the font selected for the texts too
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  SetBkMode(dc, TRANSPARENT);
  const ShapePainter painter(dc, box);
  for (const ChartShape& shape : ChartShapes(chart, width, height, measure))
    std::visit(painter, shape);
  RestoreDC(dc, saved);
}

std::string ChartValuesAt(const Control& chart, int x, int y) {
  const Rect& b = chart.Bounds();
  if (const auto* bars = dynamic_cast<const BarChart*>(&chart))
    return BarChartValuesAt(*bars, b.width, b.height, x, y);
  if (const auto* points = dynamic_cast<const PointChart*>(&chart))
    return PointChartValuesAt(*points, b.width, b.height, x, y);
  return {};
}

}  // namespace kn::ui::win32
