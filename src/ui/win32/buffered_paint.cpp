// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/buffered_paint.h"

namespace kn::ui::win32 {

void PaintBuffered(HWND window, const std::function<void(HDC dc)>& draw) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const HDC buffer = CreateCompatibleDC(dc);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  const HGDIOBJ old_bitmap = SelectObject(buffer, bitmap);
  const HGDIOBJ old_font = GetCurrentObject(buffer, OBJ_FONT);
  FillRect(buffer, &client, GetSysColorBrush(COLOR_BTNFACE));
  draw(buffer);
  BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, old_font);
  SelectObject(buffer, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(buffer);
  EndPaint(window, &paint);
}

}  // namespace kn::ui::win32
