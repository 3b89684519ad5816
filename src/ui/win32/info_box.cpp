// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/info_box.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/text_lines.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdi_text_measure.h"
#include "ui/win32/modal_scope.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr int kMargin = 12;
constexpr int kTextWidth = 320;  // longer paragraphs wrap
constexpr SIZE kButton{88, 24};

// What the dialog shows, handed to it as it starts, and the lines each text is drawn in.
struct InfoDialog {
  HWND owner;
  const InfoText& info;
  FontCache fonts;
  std::map<HWND, std::vector<std::string>> lines;
};

HICON WindowIcon(HWND owner) {
  HICON icon = nullptr;
  if (owner != nullptr) {
    icon = reinterpret_cast<HICON>(SendMessageW(owner, WM_GETICON, ICON_BIG, 0));
    if (icon == nullptr) icon = reinterpret_cast<HICON>(GetClassLongPtrW(owner, GCLP_HICON));
  }
  return icon != nullptr ? icon : LoadIconW(nullptr, IDI_INFORMATION);
}

// A static text at (left, top), its words broken into lines of at most text_width; gives its
// bottom. All in device pixels. The text draws itself (WM_DRAWITEM) in the very lines it was
// measured in: a static's own drawing breaks its lines otherwise than DT_CALCRECT measured
// them, and cut the last letters of some. It keeps its whole text for a reader, and the whole
// width the lines were laid out in: Wine draws a long line up to a pixel wider than it measures
// it, and the box's margin leaves room for that pixel.
int AddText(HWND dialog, InfoDialog& shown, HFONT font, const std::string& text, int left, int top,
            int text_width, int& right) {
  const HDC dc = GetDC(dialog);
  std::vector<std::string> lines;
  int width = 0, height = 0;
  {
    const GdiTextMeasure measure(dc, font);
    lines = BreakIntoLines(text, text_width, measure);
    for (const std::string& line : lines) width = std::max(width, measure.Width(line));
    height = measure.Height() * static_cast<int>(lines.size());
  }
  ReleaseDC(dialog, dc);
  const HWND label =
      CreateWindowExW(0, L"STATIC", Wide(text).c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, left,
                      top, text_width, height, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  shown.lines[label] = std::move(lines);
  right = std::max(right, left + width);
  return top + height;
}

void DrawLines(const DRAWITEMSTRUCT& item, const std::vector<std::string>& lines) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ old = SelectObject(item.hDC, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(item.hDC, &metrics);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
  int top = item.rcItem.top;
  for (const std::string& line : lines) {
    const std::wstring wide = Wide(line);
    TextOutW(item.hDC, item.rcItem.left, top, wide.c_str(), static_cast<int>(wide.size()));
    top += metrics.tmHeight;
  }
  SelectObject(item.hDC, old);
}

// Makes the dialog's controls, laid out in the model's pixels and put on the device at scale;
// gives the size of the frame around them.
SIZE LayOut(HWND dialog, InfoDialog& shown, const DpiScale& scale) {
  const int margin = scale.ToDevice(kMargin);
  const int icon_size = SystemMetric(SM_CXICON, scale);
  const HWND icon =
      CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin,
                      icon_size, icon_size, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(WindowIcon(shown.owner)), 0);

  const HFONT plain = shown.fonts.Get(Font{}, scale);
  Font bold_font;
  bold_font.bold = true;
  const HFONT bold = shown.fonts.Get(bold_font, scale);
  const int left = margin + icon_size + margin;
  int right = left;
  const int text_width = scale.ToDevice(kTextWidth);
  int bottom = AddText(dialog, shown, bold, shown.info.heading, left, margin, text_width, right);
  for (const std::string& paragraph : shown.info.paragraphs)
    bottom = AddText(dialog, shown, plain, paragraph, left, bottom + margin, text_width, right);
  bottom = std::max(bottom, margin + icon_size);

  const SIZE button{scale.ToDevice(kButton.cx), scale.ToDevice(kButton.cy)};
  const int width = std::max<int>(right, button.cx) + margin;
  const int button_top = bottom + margin + scale.ToDevice(4);
  const HWND close = CreateWindowExW(
      0, L"BUTTON", L"Закрыть", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
      width - margin - button.cx, button_top, button.cx, button.cy, dialog,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(close, WM_SETFONT, reinterpret_cast<WPARAM>(plain), FALSE);
  SetFocus(close);
  return OuterSize({width, button_top + button.cy + margin}, GetWindowLongW(dialog, GWL_STYLE),
                   GetWindowLongW(dialog, GWL_EXSTYLE), scale);
}

// At first at the dialog's scale, centred over the owner (or the desktop).
void Build(HWND dialog, InfoDialog& shown) {
  SetWindowTextW(dialog, Wide(shown.info.caption).c_str());
  const SIZE frame = LayOut(dialog, shown, ScaleOf(dialog));
  RECT over;
  if (shown.owner == nullptr || !GetWindowRect(shown.owner, &over))
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
  SetWindowPos(dialog, nullptr, (over.left + over.right - frame.cx) / 2,
               (over.top + over.bottom - frame.cy) / 2, frame.cx, frame.cy, SWP_NOZORDER);
}

// On a monitor of another scale: made anew at that scale, where Windows suggests.
void Rescale(HWND dialog, InfoDialog& shown, int dpi, const RECT& suggested) {
  while (const HWND child = GetWindow(dialog, GW_CHILD)) DestroyWindow(child);
  shown.lines.clear();
  const SIZE frame = LayOut(dialog, shown, DpiScale(dpi));
  SetWindowPos(dialog, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* shown = reinterpret_cast<InfoDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      Build(dialog, *reinterpret_cast<InfoDialog*>(lparam));
      return FALSE;  // the focus is set: on the button
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (const auto lines = shown->lines.find(item.hwndItem); lines != shown->lines.end())
        DrawLines(item, lines->second);
      return TRUE;
    }
    case WM_DPICHANGED:
      Rescale(dialog, *shown, LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return TRUE;
    case WM_COMMAND:
      // The button and Enter give IDOK, Escape and the close box IDCANCEL: all close.
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, IDOK);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void ShowInfoBox(HWND owner, const InfoText& info) {
  // An empty dialog: no menu, the standard class, no title; the controls come in Build.
  struct alignas(DWORD) {
    DLGTEMPLATE dialog{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, 0, 0};
    WORD menu = 0, window_class = 0, title = 0;
  } empty;
  InfoDialog shown{owner, info, {}, {}};
  const ModalScope modal(owner);
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.dialog, owner, DialogProc,
                          reinterpret_cast<LPARAM>(&shown));
}

}  // namespace kn::ui::win32
