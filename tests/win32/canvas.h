// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <algorithm>

#include "ui/controls.h"
#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {

// A form's client area painted into a bitmap of its own, at a scale, to look at its pixels.
class Canvas {
 public:
  explicit Canvas(const Form& form, const DpiScale& scale = {})
      : dc_(CreateCompatibleDC(nullptr)),
        width_(scale.ToDevice(form.Bounds().width)),
        height_(scale.ToDevice(form.Bounds().height)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    const RECT all{0, 0, width_, height_};
    FillRect(dc_, &all, GetSysColorBrush(COLOR_BTNFACE));
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  Rect All() const { return {0, 0, width_, height_}; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  int Count(const Rect& area, COLORREF color) const {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
      for (int x = area.left; x < area.left + area.width; ++x) count += At(x, y) == color;
    return count;
  }
  // The smallest rectangle around every pixel of a colour in an area; empty for none.
  Rect Around(const Rect& area, COLORREF color) const {
    int left = area.left + area.width, top = area.top + area.height, right = area.left,
        bottom = area.top;
    for (int y = area.top; y < area.top + area.height; ++y)
      for (int x = area.left; x < area.left + area.width; ++x)
        if (At(x, y) == color) {
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x + 1);
          bottom = std::max(bottom, y + 1);
        }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
  }

 private:
  HDC dc_;
  int width_, height_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

}  // namespace kn::ui::win32
