// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/tip_window.h"

#include <commctrl.h>

#include <iterator>
#include <utility>

#include "ui/pointer.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr int kMaxTipWidth = 400;  // the model's pixels; any width lets the tip break at '\n's
constexpr POINT kBesidePointer{12, 18};

// The one tool of the tip: tracked, so that it goes where it is told and nowhere else. The
// size of the older structure, which every version of the common controls takes.
TOOLINFOW Tool(HWND owner, wchar_t* text) {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner;
  tool.lpszText = text;
  return tool;
}

}  // namespace

TipWindow::~TipWindow() {
  // Gone already when its owner went before.
  if (IsWindow(tip_)) DestroyWindow(tip_);
  if (font_ != nullptr) DeleteObject(font_);
}

void TipWindow::Make(HWND owner) {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  owner_ = owner;
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  TOOLINFOW tool = Tool(owner_, const_cast<wchar_t*>(L""));
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TipWindow::Set(const std::wstring& text) {
  if (text == text_) return;  // the same text again would only flicker
  text_ = text;
  TOOLINFOW tool = Tool(owner_, text_.data());
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TipWindow::Follow(HWND owner, const std::string& text, POINT at, const DpiScale& scale) {
  if (text.empty()) return Hide();
  if (tip_ == nullptr) Make(owner);
  // At the window's scale, which may have changed since the tip last showed.
  if (scale.Dpi() != font_dpi_) {
    const LOGFONTW face = StatusFont(scale);
    const HFONT old = std::exchange(font_, CreateFontIndirectW(&face));
    font_dpi_ = scale.Dpi();
    SendMessageW(tip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (old != nullptr) DeleteObject(old);
  }
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, scale.ToDevice(kMaxTipWidth));
  Set(Wide(text));
  POINT beside{at.x + scale.ToDevice(kBesidePointer.x), at.y + scale.ToDevice(kBesidePointer.y)};
  ClientToScreen(owner_, &beside);
  SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(beside.x, beside.y));
  TOOLINFOW tool = Tool(owner_, nullptr);
  if (!IsWindowVisible(tip_))
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void TipWindow::Explain(HWND owner, const Form& form, ControlPainter& painter, POINT at) {
  const Point model = painter.Scale().ToModel({at.x, at.y});
  std::string text;
  if (const Control* over = form.ControlAt(model.x, model.y))
    text = PointerTip(form, model, *painter.Measures().In(over->GetFont()));
  Follow(owner, text, at, painter.Scale());
}

void TipWindow::Hide() {
  if (tip_ == nullptr || !IsWindowVisible(tip_)) return;
  TOOLINFOW tool = Tool(owner_, nullptr);
  SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

std::string TipWindow::Shown() const {
  if (tip_ == nullptr || !IsWindowVisible(tip_)) return {};
  wchar_t text[1024] = L"";
  TOOLINFOW tool = Tool(owner_, text);
  SendMessageW(tip_, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return Utf8(text);
}

}  // namespace kn::ui::win32
