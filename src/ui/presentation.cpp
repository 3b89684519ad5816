// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/presentation.h"

#include <algorithm>
#include <cmath>

#include "ui/notebook_layout.h"

namespace kn::ui {
namespace {

constexpr int kGroupCaptionIndent = 8;
constexpr int kGroupCaptionMargin = 2;
constexpr int kPanelGap = 2;     // between two panels, and above them
constexpr int kPanelIndent = 3;  // of a panel's text
// A notebook's focus frame: a thin band on the inner line of its selected tab's edge, clear of
// the caption, which leaves no more room.
constexpr int kTabFrameWidth = 1;
constexpr int kTabFrameReach = 2;

Rect Moved(Rect rect, Point by) {
  rect.left += by.x;
  rect.top += by.y;
  return rect;
}

Rect Inset(Rect rect, int by) {
  return {rect.left + by, rect.top + by, rect.width - 2 * by, rect.height - 2 * by};
}

// The focus frame of a control: a band reach - width pixels in from its edge.
FocusItem FocusFrame(const Rect& rect, int reach = kFocusFrameReach, int width = kFocusFrameWidth) {
  return {Inset(rect, reach - width), width};
}

// Walks a window's controls back to front and says what each shows.
class Presenter {
 public:
  Presenter(const Container& window, const Marks& marks, const FontMeasures& measures,
            CaptionFitter& fitter)
      : window_(window), marks_(marks), measures_(measures), fitter_(fitter) {}

  std::vector<DrawItem> Items() {
    Children(window_, {0, 0});
    return std::move(items_);
  }

 private:
  // The visible children of a container whose client area starts at origin; of a notebook only
  // the page shown, inside its frame below the tabs.
  void Children(const Container& container, Point origin) {
    const auto* notebook = dynamic_cast<const TabbedNotebook*>(&container);
    int index = 0;
    for (const Control* child : container.Children()) {
      if (notebook != nullptr && index++ != notebook->PageIndex()) continue;
      if (!child->Visible()) continue;
      Rect rect = Moved(child->Bounds(), origin);
      if (const auto* inner = dynamic_cast<const TabbedNotebook*>(child))
        rect.height = NotebookHeight(*inner, TabRowsOf(*inner, measures_));
      // origin is the notebook's corner.
      if (notebook != nullptr)
        rect = Moved(NotebookPageRect(*notebook, TabRowsOf(*notebook, measures_)), origin);
      if (BeyondEdge(rect, window_.Bounds().width, window_.Bounds().height)) continue;
      OfControl(*child, rect);
      if (const auto* container_child = dynamic_cast<const Container*>(child))
        Children(*container_child, {rect.left, rect.top});
    }
  }

  void OfControl(const ui::Control& control, const Rect& rect) {
    if (const auto* button = dynamic_cast<const SpeedButton*>(&control)) {
      OfButton(*button, rect);
    } else if (const auto* bar = dynamic_cast<const StatusBar*>(&control)) {
      OfStatusBar(*bar, rect);
    } else if (dynamic_cast<const Panel*>(&control) != nullptr) {
      items_.push_back(FillItem{rect});
      items_.push_back(FrameItem{rect, Edge::kRaisedThin});
      Caption(control, rect, TextItem::Align::kCentre, true);
      if (marks_.focused == &control) items_.push_back(FocusFrame(rect));
    } else if (dynamic_cast<const Label*>(&control) != nullptr) {
      Caption(control, rect, TextItem::Align::kLeft, false);
      if (marks_.focused == &control) ValueFrame(control, rect);
    } else if (dynamic_cast<const GroupBox*>(&control) != nullptr) {
      OfGroupBox(control, rect);
    } else if (dynamic_cast<const Bevel*>(&control) != nullptr) {
      items_.push_back(FrameItem{rect, Edge::kBevel});
    } else if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(&control)) {
      OfNotebook(*notebook, rect);
    } else if (IsChart(control)) {
      items_.push_back(ChartItem{&control, rect});
    }
  }

  void OfStatusBar(const ui::StatusBar& bar, const Rect& rect) {
    items_.push_back(FillItem{rect});
    const std::vector<PanelLook> panels = LookOfStatusBar(bar);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      items_.push_back(FrameItem{Moved(panels[i].box, {rect.left, rect.top}), Edge::kSunkenThin});
      TextItem text = Text(bar.Panels()[i].text, bar, Moved(panels[i].text, {rect.left, rect.top}));
      text.color = clWindowText;
      text.middle = true;
      text.clip = true;
      text.ellipsis = true;
      items_.push_back(std::move(text));
    }
  }

  TextItem Text(const std::string& text, const ui::Control& control, const Rect& box) const {
    TextItem item;
    item.text = text;
    item.font = control.GetFont();
    item.color = control.FontColor();
    item.box = box;
    return item;
  }

  void Caption(const ui::Control& control, const Rect& box, TextItem::Align align, bool middle,
               int fitted_size = 0) {
    if (control.Caption().empty()) return;
    TextItem text = Text(control.Caption(), control, box);
    text.align = align;
    text.middle = middle;
    text.clip = middle;  // a single line in its box; a label's text may reach past its box
    text.fitted_size = fitted_size;
    items_.push_back(std::move(text));
  }

  // Flat: a plain face, raised by a thin frame while the pointer is over it and it takes input.
  // Not flat: a raised button. Held down: sunken.
  void OfButton(const SpeedButton& button, const Rect& rect) {
    items_.push_back(FillItem{rect});
    const bool down = marks_.pressed == &button && marks_.hovered == &button;
    if (!button.Flat())
      items_.push_back(FrameItem{rect, down ? Edge::kSunken : Edge::kRaised});
    else if (marks_.hovered == &button && button.TakesInput())
      items_.push_back(FrameItem{rect, down ? Edge::kSunkenThin : Edge::kRaisedThin});
    else
      items_.push_back(FrameItem{rect, Edge::kOutline});
    if (!button.Caption().empty())
      Caption(button, rect, TextItem::Align::kCentre, true, fitter_.Fitted(button, measures_));
    if (marks_.focused == &button) items_.push_back(FocusFrame(rect));
  }

  // A value's frame hugs its text, not the label's wider box, in the room around the text that
  // the lines of values leave.
  void ValueFrame(const ui::Control& value, const Rect& rect) {
    const Rect text = TextRect(value, rect, measures_);
    items_.push_back(
        FocusFrame(Inset(text, -kValueFrameReach), kValueFrameWidth, kValueFrameWidth));
  }

  void OfGroupBox(const ui::Control& group, const Rect& rect) {
    const std::unique_ptr<TextMeasure> measure = measures_.In(group.GetFont());
    const GroupBoxLook look = LookOfGroupBox(rect, group.Caption(), *measure);
    items_.push_back(FrameItem{look.frame, Edge::kEtched});
    if (group.Caption().empty()) return;
    items_.push_back(FillItem{look.patch});
    items_.push_back(Text(group.Caption(), group, look.caption));
  }

  // The page's frame, then the tabs in the order tab_rows gives, the selected one over its
  // neighbours and open towards its page.
  void OfNotebook(const TabbedNotebook& notebook, const Rect& rect) {
    const TabRows rows = TabRowsOf(notebook, measures_);
    const Rect page{rect.left, rect.top + rows.height, rect.width, rect.height - rows.height};
    items_.push_back(FillItem{page});
    items_.push_back(FrameItem{page, Edge::kPage});
    for (int i : rows.paint_order) {
      const Rect text = Moved(NotebookTabRect(notebook, rows, i), {rect.left, rect.top});
      items_.push_back(
          FrameItem{text, i == notebook.PageIndex() ? Edge::kSelectedTab : Edge::kTab});
      TextItem caption = Text(notebook.Children()[i]->Caption(), notebook, text);
      caption.color = clWindowText;
      caption.align = TextItem::Align::kCentre;
      caption.middle = true;
      caption.clip = true;
      items_.push_back(std::move(caption));
    }
    if (marks_.focused == &notebook)
      items_.push_back(FocusFrame(
          Moved(NotebookTabRect(notebook, rows, notebook.PageIndex()), {rect.left, rect.top}),
          kTabFrameReach, kTabFrameWidth));
  }

  const Container& window_;
  const Marks& marks_;
  const FontMeasures& measures_;
  CaptionFitter& fitter_;
  std::vector<DrawItem> items_;
};

}  // namespace

std::vector<DrawItem> Present(const Container& window, const Marks& marks,
                              const FontMeasures& measures, CaptionFitter& fitter) {
  return Presenter(window, marks, measures, fitter).Items();
}

bool IsChart(const Control& control) {
  return dynamic_cast<const BarChart*>(&control) != nullptr ||
         dynamic_cast<const PointChart*>(&control) != nullptr;
}

std::vector<ChartShape> ChartShapesOf(const Control& chart, const TextMeasure& measure) {
  const Rect& b = chart.Bounds();
  if (const auto* bars = dynamic_cast<const BarChart*>(&chart))
    return DrawBarChart(*bars, b.width, b.height, measure);
  if (const auto* points = dynamic_cast<const PointChart*>(&chart))
    return DrawPointChart(*points, b.width, b.height, measure);
  return {};
}

std::string ChartValuesAt(const Control& chart, int x, int y) {
  const Rect& b = chart.Bounds();
  if (const auto* bars = dynamic_cast<const BarChart*>(&chart))
    return BarChartValuesAt(*bars, b.width, b.height, x, y);
  if (const auto* points = dynamic_cast<const PointChart*>(&chart))
    return PointChartValuesAt(*points, b.width, b.height, x, y);
  return {};
}

Rect TextRect(const Control& label, const Rect& rect, const FontMeasures& measures) {
  const std::unique_ptr<TextMeasure> measure = measures.In(label.GetFont());
  return {rect.left, rect.top, measure->Width(label.Caption()), measure->Height()};
}

TabRows TabRowsOf(const TabbedNotebook& notebook, const FontMeasures& measures) {
  return NotebookTabRows(notebook, *measures.In(notebook.GetFont()));
}

Rect DrawnRect(const Control& control, const FontMeasures& measures) {
  return DrawnRect(control, [&measures](const TabbedNotebook& notebook) {
    return TabRowsOf(notebook, measures);
  });
}

Rect DrawnRect(const Control& control,
               const std::function<TabRows(const TabbedNotebook&)>& tab_rows) {
  if (control.Parent() == nullptr) return {0, 0, control.Bounds().width, control.Bounds().height};
  Rect rect = control.Bounds();
  for (const Control* c = control.Parent(); c->Parent() != nullptr; c = c->Parent()) {
    rect = Moved(rect, {c->Bounds().left, c->Bounds().top});
    // A page's controls are drawn below its notebook's tabs, which the model does not count.
    if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(c->Parent()))
      rect = Moved(rect, NotebookPageOrigin(tab_rows(*notebook)));
  }
  if (const auto* notebook = dynamic_cast<const TabbedNotebook*>(&control))
    rect.height = NotebookHeight(*notebook, tab_rows(*notebook));
  return rect;
}

GroupBoxLook LookOfGroupBox(const Rect& box, const std::string& caption,
                            const TextMeasure& measure) {
  const int line = measure.Height();
  GroupBoxLook look;
  look.frame = {box.left, box.top + line / 2, box.width, box.height - line / 2};
  look.caption = {box.left + kGroupCaptionIndent, box.top,
                  std::min(measure.Width(caption), box.width - 2 * kGroupCaptionIndent), line};
  look.patch = {look.caption.left - kGroupCaptionMargin, look.caption.top,
                look.caption.width + 2 * kGroupCaptionMargin, line};
  return look;
}

std::vector<PanelLook> LookOfStatusBar(const StatusBar& bar) {
  std::vector<PanelLook> panels;
  const int width = bar.Bounds().width, height = bar.Bounds().height;
  int left = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(bar.ShownPanelCount()); ++i) {
    const bool last = i + 1 == bar.Panels().size();
    const int right =
        last ? std::max(left + bar.Panels()[i].width, width) : left + bar.Panels()[i].width;
    const Rect box{left, kPanelGap, right - kPanelGap - left, height - kPanelGap};
    panels.push_back(
        {box,
         {box.left + kPanelIndent, box.top, box.width - kPanelIndent - kPanelGap, box.height}});
    left = right;
  }
  return panels;
}

int CaptionFitter::Fitted(const Control& cell, const FontMeasures& measures) {
  const double scale = measures.Scale();
  const Rect& b = cell.Bounds();
  for (const Fit& fit : fits_)
    if (fit.caption == cell.Caption() && fit.font == cell.GetFont() && fit.cell.width == b.width &&
        fit.cell.height == b.height && fit.scale == scale)
      return fit.size;
  // Fitted in the skin's pixels, in the fonts as they are drawn: a font scaled up is not exactly
  // as much wider as its size says.
  const auto device = [scale](int model) { return static_cast<int>(std::lround(model * scale)); };
  const Rect area = CaptionArea(b.width, b.height);
  const int width = device(area.left + area.width) - device(area.left);
  const int height = device(area.top + area.height) - device(area.top);
  const int size = FittingPixelSize(
      device(cell.GetFont().pixel_height), width, height,
      [&](int pixel_size) { return measures.InkAt(cell.GetFont(), pixel_size, cell.Caption()); });
  fits_.push_back({cell.Caption(), cell.GetFont(), b, scale, size});
  return size;
}

}  // namespace kn::ui
