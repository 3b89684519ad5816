// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/info_box.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/info_layout.h"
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

// A static text that draws itself (WM_DRAWITEM) in the very lines it was measured in: a
// static's own drawing breaks its lines otherwise than DT_CALCRECT measured them, and cut the
// last letters of some. It keeps its whole text for a reader.
void AddText(HWND dialog, InfoDialog& shown, HFONT font, InfoBoxText& text) {
  const Rect& box = text.box;
  const HWND label = CreateWindowExW(
      0, L"STATIC", Wide(text.text).c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, box.left,
      box.top, box.width, box.height, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  shown.lines[label] = std::move(text.lines);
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
  Font bold_font;
  bold_font.bold = true;
  const HFONT fonts[] = {shown.fonts.Get(Font{}, scale), shown.fonts.Get(bold_font, scale)};
  const HDC dc = GetDC(dialog);
  InfoBoxLayout layout = LayOutInfoBox(
      shown.info,
      {scale.ToDevice(kMargin), scale.ToDevice(kTextWidth), SystemMetric(SM_CXICON, scale),
       scale.ToDevice(kButton.cx), scale.ToDevice(kButton.cy), scale.ToDevice(4)},
      [dc, &fonts](bool bold) { return std::make_unique<GdiTextMeasure>(dc, fonts[bold]); });
  ReleaseDC(dialog, dc);

  const Rect& i = layout.icon;
  const HWND icon =
      CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, i.left, i.top,
                      i.width, i.height, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(WindowIcon(shown.owner)), 0);
  for (InfoBoxText& text : layout.texts) AddText(dialog, shown, fonts[text.bold], text);
  const Rect& b = layout.button;
  const HWND close = CreateWindowExW(
      0, L"BUTTON", L"Закрыть", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, b.left,
      b.top, b.width, b.height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)),
      GetModuleHandleW(nullptr), nullptr);
  SendMessageW(close, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[0]), FALSE);
  SetFocus(close);
  return OuterSize({layout.width, layout.height}, GetWindowLongW(dialog, GWL_STYLE),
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
