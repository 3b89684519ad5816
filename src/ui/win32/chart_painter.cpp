// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/chart_painter.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "ui/chart_layout.h"
#include "ui/charts.h"
#include "ui/presentation.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/gdi_text_measure.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// The shapes' coordinates are the chart's own, in the model's pixels; the box is the chart's
// place on the device, where they are drawn at scale.
class ShapePainter {
 public:
  ShapePainter(HDC dc, RECT box, const DpiScale& scale) : dc_(dc), box_(box), scale_(scale) {}

  void operator()(const ChartFill& fill) const {
    Fill(DeviceRect(fill.rect.left, fill.rect.top, fill.rect.left + fill.rect.width,
                    fill.rect.top + fill.rect.height),
         ToColorRef(fill.color));
  }

  // The charts' lines run level or upright, so a line is the pixels from one end to the other,
  // both ends included; a dashed one in dashes of 4 with gaps of 2, as scaled as the rest.
  void operator()(const ChartLine& line) const {
    static constexpr int kDash = 4, kGap = 2;
    const COLORREF colour = ToColorRef(line.color);
    const double left = std::min(line.from.x, line.to.x), top = std::min(line.from.y, line.to.y);
    const double right = std::max(line.from.x, line.to.x) + 1;
    const double bottom = std::max(line.from.y, line.to.y) + 1;
    if (!line.dashed) return Fill(DeviceRect(left, top, right, bottom), colour);
    const bool level = right - left >= bottom - top;
    const double length = level ? right - left : bottom - top;
    for (double at = 0; at < length; at += kDash + kGap) {
      const double end = std::min(at + kDash, length);
      Fill(level ? DeviceRect(left + at, top, left + end, bottom)
                 : DeviceRect(left, top + at, right, top + end),
           colour);
    }
  }

  void operator()(const ChartText& text) const {
    const std::wstring wide = Wide(text.text);
    SetTextColor(dc_, ToColorRef(text.color));
    if (text.valign == ChartText::VAlign::kBaseline) {
      const UINT old_align = SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
      TextOutW(dc_, box_.left + scale_.FractionToDevice(text.box.left),
               box_.top + scale_.FractionToDevice(text.box.top), wide.c_str(),
               static_cast<int>(wide.size()));
      SetTextAlign(dc_, old_align);
      return;
    }
    RECT rect = DeviceRect(text.box.left, text.box.top, text.box.left + text.box.width,
                           text.box.top + text.box.height);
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
      const RECT dot = scale_.ToDevice(Rect{corner.x, corner.y, dots.size, dots.size});
      const int left = std::max<int>(dot.left, 0), right = std::min<int>(dot.right, width);
      for (int y = std::max<int>(dot.top, 0); y < std::min<int>(dot.bottom, height); ++y)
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
  RECT DeviceRect(double left, double top, double right, double bottom) const {
    return {box_.left + scale_.FractionToDevice(left), box_.top + scale_.FractionToDevice(top),
            box_.left + scale_.FractionToDevice(right), box_.top + scale_.FractionToDevice(bottom)};
  }
  void Fill(const RECT& rect, COLORREF colour) const {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
  }

  HDC dc_;
  RECT box_;
  DpiScale scale_;
};

}  // namespace

void PaintChart(HDC dc, const Control& chart, RECT box, HFONT font, const DpiScale& scale) {
  const int width = chart.Bounds().width, height = chart.Bounds().height;
  if (box.right <= box.left || box.bottom <= box.top || width <= 0 || height <= 0) return;
  const GdiTextMeasure measure(dc, font);  // keeps the font selected for the texts too
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  SetBkMode(dc, TRANSPARENT);
  const ShapePainter painter(dc, box, scale);
  for (const ChartShape& shape : ChartShapesOf(chart, ModelTextMeasure(measure, scale)))
    std::visit(painter, shape);
  RestoreDC(dc, saved);
}

}  // namespace kn::ui::win32
