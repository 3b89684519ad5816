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
// A notebook's focus frame: a thin band on the inner line of its selected tab's edge, clear of
// the caption, which leaves no more room.
constexpr int kTabFrameWidth = 1;
constexpr int kTabFrameReach = 2;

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
  const Rect& b = container.Bounds();
  RECT box = scale_.ToDevice(Rect{0, 0, b.width, b.height});
  OffsetRect(&box, origin.x, origin.y);
  PaintInside(dc, container, box, marks);
}

// Each child at its place scaled from its parent's corner on the device, as the model counts
// it from its parent's.
void ControlPainter::PaintInside(HDC dc, const Container& container, RECT outer,
                                 const Marks& marks) {
  // A notebook shows its current page only, inside its frame below the tabs.
  const auto* notebook = dynamic_cast<const TabbedNotebook*>(&container);
  const RECT page =
      notebook == nullptr ? RECT{} : NotebookPageBox(TabRowsOf(*notebook), outer, scale_);
  int index = 0;
  for (const Control* child : container.Children()) {
    if (notebook != nullptr && index++ != notebook->PageIndex()) continue;
    if (!child->Visible()) continue;
    RECT box = page;
    if (notebook == nullptr) {
      Rect bounds = child->Bounds();
      if (const auto* inner = dynamic_cast<const TabbedNotebook*>(child))
        bounds.height = NotebookHeight(*inner, TabRowsOf(*inner));
      box = scale_.ToDevice(bounds);
      OffsetRect(&box, outer.left, outer.top);
    }
    Paint(dc, *child, box, marks);
    if (const auto* inner = dynamic_cast<const Container*>(child))
      PaintInside(dc, *inner, box, marks);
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
    if (marks.framed == &control) FrameValue(dc, control, box);
  } else if (dynamic_cast<const GroupBox*>(&control) != nullptr) {
    PaintGroupBox(dc, control, box);
  } else if (dynamic_cast<const Bevel*>(&control) != nullptr) {
    // A lowered frame; what lies behind shows through it.
    DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
  } else if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(&control)) {
    const TabRows rows = TabRowsOf(*notebook);
    PaintNotebook(dc, FontOf(*notebook), *notebook, rows, box, scale_);
    if (marks.framed == notebook)
      DrawFocusFrame(dc, NotebookTabBox(*notebook, rows, notebook->PageIndex(), box, scale_),
                     kTabFrameReach, kTabFrameWidth);
  } else if (IsChart(control)) {
    PaintChart(dc, control, box, FontOf(control), scale_);
  }
}

TabRows ControlPainter::TabRowsOf(const TabbedNotebook& notebook) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const TabRows rows = NotebookTabRows(dc, FontOf(notebook), notebook, scale_);
  DeleteDC(dc);
  return rows;
}

HFONT ControlPainter::FontOf(const Control& control) {
  return fonts_.Get(control.GetFont(), scale_);
}

// A band of lines, each as wide as a model pixel is on the device, from the box's edge inwards.
void ControlPainter::FrameBand(HDC dc, RECT box, HBRUSH brush, int model_width) {
  for (int i = scale_.ToDevice(model_width); i > 0; --i) {
    FrameRect(dc, &box, brush);
    InflateRect(&box, -1, -1);
  }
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
    FrameBand(dc, box, OutlineBrush(), 1);
  DrawCaption(dc, button, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              fitter_.Fitted(dc, button, scale_));
  if (marks.framed == &button) DrawFocusFrame(dc, box);
}

// A band in the highlight colour, reach - width model pixels inside the box's edge.
void ControlPainter::DrawFocusFrame(HDC dc, RECT box, int reach, int width) {
  const int inset = scale_.ToDevice(reach - width);
  InflateRect(&box, -inset, -inset);
  FrameBand(dc, box, GetSysColorBrush(COLOR_HIGHLIGHT), width);
}

// A value's frame hugs its text, not the label's wider box, in the room around the text that
// the lines of values leave.
void ControlPainter::FrameValue(HDC dc, const Control& value, RECT box) {
  const std::wstring caption = Wide(value.Caption());
  SelectObject(dc, FontOf(value));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
            DT_CALCRECT | DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  const int room = scale_.ToDevice(kValueFrameReach);
  InflateRect(&box, room, room);
  DrawFocusFrame(dc, box, kValueFrameWidth, kValueFrameWidth);
}

// An etched frame whose top line runs through the middle of the caption, which stands 8 px
// in on a patch of the face, as the design's group boxes look.
void ControlPainter::PaintGroupBox(HDC dc, const Control& group, RECT box) {
  SelectObject(dc, FontOf(group));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT frame{box.left, box.top + metrics.tmHeight / 2, box.right, box.bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::wstring caption = Wide(group.Caption());
  if (caption.empty()) return;
  const int indent = scale_.ToDevice(kGroupCaptionIndent);
  RECT text{box.left + indent, box.top, box.right - indent, box.top + metrics.tmHeight};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  const int margin = scale_.ToDevice(2);
  RECT patch{text.left - margin, text.top, text.right + margin, text.bottom};
  FillRect(dc, &patch, GetSysColorBrush(COLOR_BTNFACE));
  // Unclipped, as a label is: the ink may end past the width measured for it (Wine sets the
  // letters of a long caption a pixel wider apart than it measures them), and clipped there it
  // would lose its last letter, the colon.
  DrawCaption(dc, group, text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
}

// The panels' edges in the model's pixels from the bar's left, scaled; the last panel takes the
// rest of the bar.
void ControlPainter::PaintStatusBar(HDC dc, const StatusBar& bar, RECT box) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  const auto& panels = bar.Panels();
  const int gap = scale_.ToDevice(2), indent = scale_.ToDevice(3);
  int left = 0;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const int right = left + panels[i].width;
    const int device_left = box.left + scale_.ToDevice(left);
    const int device_right = i + 1 == panels.size()
                                 ? std::max<int>(box.left + scale_.ToDevice(right), box.right)
                                 : box.left + scale_.ToDevice(right);
    RECT panel{device_left, box.top + gap, device_right - gap, box.bottom};
    DrawEdge(dc, &panel, BDR_SUNKENOUTER, BF_RECT);
    RECT text{panel.left + indent, panel.top, panel.right - gap, panel.bottom};
    SelectObject(dc, FontOf(bar));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring wide = Wide(panels[i].text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    left = right;
  }
}

void ControlPainter::DrawCaption(HDC dc, const Control& control, RECT box, UINT format,
                                 HFONT font) {
  const std::wstring caption = Wide(control.Caption());
  if (caption.empty()) return;
  SelectObject(dc, font != nullptr ? font : FontOf(control));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(control.FontColor()));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, format | DT_NOPREFIX);
}

}  // namespace kn::ui::win32
