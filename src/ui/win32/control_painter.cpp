// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/control_painter.h"

#include <algorithm>

#include "ui/caption_fit.h"
#include "ui/win32/chart_painter.h"
#include "ui/win32/notebook_painter.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr int kGroupCaptionIndent = 8;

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

void ControlPainter::PaintChildren(HDC dc, const Container& container, POINT origin,
                                   const Marks& marks) {
  // A notebook shows its current page only, inside its frame below the tabs.
  const auto* notebook = dynamic_cast<const TabbedNotebook*>(&container);
  const Rect& outer = container.Bounds();
  const RECT page =
      notebook == nullptr
          ? RECT{}
          : NotebookPageBox(TabRowsOf(*notebook),
                            {origin.x, origin.y, origin.x + outer.width, origin.y + outer.height});
  int index = 0;
  for (const Control* child : container.Children()) {
    if (notebook != nullptr && index++ != notebook->PageIndex()) continue;
    if (!child->Visible()) continue;
    const Rect& b = child->Bounds();
    const RECT box = notebook != nullptr
                         ? page
                         : RECT{origin.x + b.left, origin.y + b.top, origin.x + b.left + b.width,
                                origin.y + b.top + b.height};
    Paint(dc, *child, box, marks);
    if (const auto* inner = dynamic_cast<const Container*>(child))
      PaintChildren(dc, *inner, {box.left, box.top}, marks);
  }
}

void ControlPainter::Paint(HDC dc, const Control& control, RECT box, const Marks& marks) {
  if (const auto* button = dynamic_cast<const SpeedButton*>(&control)) {
    PaintButton(dc, *button, box, marks);
  } else if (const auto* bar = dynamic_cast<const StatusBar*>(&control)) {
    PaintStatusBar(dc, *bar, box);
  } else if (dynamic_cast<const Panel*>(&control) != nullptr) {
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
    DrawCaption(dc, control, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (marks.framed == &control) DrawFocusFrame(dc, box);
  } else if (dynamic_cast<const Label*>(&control) != nullptr) {
    DrawCaption(dc, control, box, DT_LEFT | DT_TOP | DT_NOCLIP);
  } else if (dynamic_cast<const GroupBox*>(&control) != nullptr) {
    PaintGroupBox(dc, control, box);
  } else if (dynamic_cast<const Bevel*>(&control) != nullptr) {
    // A lowered frame; what lies behind shows through it.
    DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
  } else if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(&control)) {
    PaintNotebook(dc, fonts_.Get(notebook->GetFont()), *notebook, TabRowsOf(*notebook), box);
  } else if (IsChart(control)) {
    PaintChart(dc, control, box, fonts_.Get(control.GetFont()));
  }
}

TabRows ControlPainter::TabRowsOf(const TabbedNotebook& notebook) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const TabRows rows = NotebookTabRows(dc, fonts_.Get(notebook.GetFont()), notebook);
  DeleteDC(dc);
  return rows;
}

// Flat: a plain face, raised by a thin frame while the pointer is over it and it takes input.
// Not flat: a raised button. Held down: sunken.
void ControlPainter::PaintButton(HDC dc, const SpeedButton& button, RECT box, const Marks& marks) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  const bool down = marks.pressed == &button && marks.hovered == &button;
  if (!button.Flat())
    DrawEdge(dc, &box, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  else if (marks.hovered == &button && button.TakesInput())
    DrawEdge(dc, &box, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  else
    FrameRect(dc, &box, OutlineBrush());
  DrawCaption(dc, button, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE, fitter_.Fitted(dc, button));
  if (marks.framed == &button) DrawFocusFrame(dc, box);
}

// A band in the highlight colour, inside the control's edge.
void ControlPainter::DrawFocusFrame(HDC dc, RECT box) {
  const HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
  InflateRect(&box, -(kFocusFrameReach - kFocusFrameWidth), -(kFocusFrameReach - kFocusFrameWidth));
  for (int i = 0; i < kFocusFrameWidth; ++i) {
    FrameRect(dc, &box, brush);
    InflateRect(&box, -1, -1);
  }
}

// An etched frame whose top line runs through the middle of the caption, which stands 8 px
// in on a patch of the face, as the design's group boxes look.
void ControlPainter::PaintGroupBox(HDC dc, const Control& group, RECT box) {
  SelectObject(dc, fonts_.Get(group.GetFont()));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT frame{box.left, box.top + metrics.tmHeight / 2, box.right, box.bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::wstring caption = Wide(group.Caption());
  if (caption.empty()) return;
  RECT text{box.left + kGroupCaptionIndent, box.top, box.right - kGroupCaptionIndent,
            box.top + metrics.tmHeight};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  RECT patch{text.left - 2, text.top, text.right + 2, text.bottom};
  FillRect(dc, &patch, GetSysColorBrush(COLOR_BTNFACE));
  DrawCaption(dc, group, text, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

void ControlPainter::PaintStatusBar(HDC dc, const StatusBar& bar, RECT box) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  const auto& panels = bar.Panels();
  int left = box.left;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    // The last panel takes the rest of the bar.
    const int width =
        i + 1 == panels.size() ? std::max<int>(panels[i].width, box.right - left) : panels[i].width;
    RECT panel{left, box.top + 2, left + width - 2, box.bottom};
    DrawEdge(dc, &panel, BDR_SUNKENOUTER, BF_RECT);
    RECT text{panel.left + 3, panel.top, panel.right - 2, panel.bottom};
    SelectObject(dc, fonts_.Get(bar.GetFont()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring wide = Wide(panels[i].text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    left += width;
  }
}

void ControlPainter::DrawCaption(HDC dc, const Control& control, RECT box, UINT format,
                                 HFONT font) {
  const std::wstring caption = Wide(control.Caption());
  if (caption.empty()) return;
  SelectObject(dc, font != nullptr ? font : fonts_.Get(control.GetFont()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(control.FontColor()));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, format | DT_NOPREFIX);
}

}  // namespace kn::ui::win32
