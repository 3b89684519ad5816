// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/dpi_scale.h"

namespace kn::ui::win32 {
namespace {

// The per-monitor calls are looked up, not linked, so that the exe starts on every Windows 10.
template <typename Function>
Function User32(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

}  // namespace

DpiScale ScaleOf(HWND window) {
  static const auto get_dpi = User32<GetDpiForWindowFunction>("GetDpiForWindow");
  if (get_dpi != nullptr)
    if (const UINT dpi = get_dpi(window); dpi != 0) return DpiScale(static_cast<int>(dpi));
  const HDC dc = GetDC(window);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(window, dc);
  return DpiScale(dpi);
}

SIZE OuterSize(SIZE client, DWORD style, DWORD ex_style, const DpiScale& scale) {
  static const auto adjust = User32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, client.cx, client.cy};
  if (adjust == nullptr || !adjust(&frame, style, FALSE, ex_style, static_cast<UINT>(scale.Dpi())))
    AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

int SystemMetric(int index, const DpiScale& scale) {
  static const auto metric = User32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  return metric != nullptr ? metric(index, static_cast<UINT>(scale.Dpi()))
                           : GetSystemMetrics(index);
}

LOGFONTW StatusFont(const DpiScale& scale) {
  static const auto parameters =
      User32<SystemParametersInfoForDpiFunction>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (parameters == nullptr || !parameters(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                           static_cast<UINT>(scale.Dpi())))
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfStatusFont;
}

}  // namespace kn::ui::win32
