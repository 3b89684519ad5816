// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/caption_fit.h"
#include "ui/chart_layout.h"
#include "ui/controls.h"
#include "ui/tab_rows.h"

namespace kn::ui {

// What a window shows, resolved by the model for a skin to draw with its own primitives at its
// own scale: plain items in the window's client coordinates, in the design's 96-dpi pixels, in
// the order they are drawn, the later over the earlier. docs/presentation.md is the contract.

// Measures text in each of the window's fonts, in model pixels: each skin answers with its own
// fonts' metrics (they differ), through the charts' measuring interface.
class FontMeasures {
 public:
  virtual ~FontMeasures() = default;
  virtual std::unique_ptr<TextMeasure> In(const Font& font) const = 0;
  // How a caption measures in font at a pixel size of the skin's own (its scale's), for a
  // caption fitted to its cell.
  virtual CaptionInk InkAt(const Font& font, int device_pixel_size,
                           const std::string& text) const = 0;
  // The skin's pixels per model pixel.
  virtual double Scale() const = 0;
};

// The edges a control is framed with, each as its platform draws it.
enum class Edge {
  kOutline,      // a flat button at rest: one line of kFlatButtonOutline
  kRaised,       // a button that is not flat
  kSunken,       // such a button held down
  kRaisedThin,   // a flat button under the pointer, a panel
  kSunkenThin,   // a flat button held down, a status bar's panel
  kBevel,        // a bevel: a lowered frame that what lies behind shows through
  kEtched,       // a group box's frame
  kPage,         // a notebook's page, raised
  kTab,          // a notebook's tab, filled with the face, raised at its left, top and right
  kSelectedTab,  // the selected tab, open into its page: it covers the page's edge below it
};

struct FillItem {
  Rect rect;
  Color color = clBtnFace;
};

struct FrameItem {
  Rect rect;
  Edge edge = Edge::kOutline;
};

struct TextItem {
  enum class Align { kLeft, kCentre };
  std::string text;
  Font font;
  Color color = clWindowText;
  Align align = Align::kLeft;
  bool middle = false;    // centred from top to bottom; else at the box's top
  Rect box;               // where the text is aligned
  bool clip = false;      // nothing of it past the box; else it may reach past
  bool ellipsis = false;  // cut with "…" where it does not fit the box
  int fitted_size = 0;    // the font's pixel size in the skin's pixels where fitted, else 0
};

// A band in the highlight colour, width model pixels wide from the rectangle's edge inwards.
struct FocusItem {
  Rect rect;
  int width = kFocusFrameWidth;
};

// A chart, drawn as ui/chart_layout lays it out in its own pixels (ChartShapesOf), inside rect.
struct ChartItem {
  const Control* chart = nullptr;
  Rect rect;
};

using DrawItem = std::variant<FillItem, FrameItem, TextItem, FocusItem, ChartItem>;

// What the player's hands single out.
struct Marks {
  const Control* hovered = nullptr;  // under the pointer
  const Control* pressed = nullptr;  // held down by the mouse
  const Control* focused = nullptr;  // has the keyboard's focus, shown by a frame
};

class CaptionFitter;

// Everything a window (or any container, from its top left corner) shows inside its client
// area, what lies beyond its edge left out. fitter keeps the cells' fitted captions.
std::vector<DrawItem> Present(const Container& window, const Marks& marks,
                              const FontMeasures& measures, CaptionFitter& fitter);

// Where a label's text lies (its line, as wide as the text), at rect; a value's focus frame
// runs kValueFrameReach outside it.
Rect TextRect(const Control& label, const Rect& rect, const FontMeasures& measures);

// Whether a control is one of the model's charts.
bool IsChart(const Control& control);
// What a chart shows at its size, its texts measured in its font: ui/chart_layout's shapes.
std::vector<ChartShape> ChartShapesOf(const Control& chart, const TextMeasure& measure);
// What the pointer at (x, y) of a chart's own pixels shows: the values of the bar or point
// under it; empty elsewhere and for any other control.
std::string ChartValuesAt(const Control& chart, int x, int y);

// A control's place in the window's client area, as it is drawn: a page's controls below
// their notebook's tabs, a notebook as high as NotebookHeight. A reader is told the same.
Rect DrawnRect(const Control& control, const FontMeasures& measures);
// The same where the skin keeps its notebooks' tab rows.
Rect DrawnRect(const Control& control,
               const std::function<TabRows(const TabbedNotebook&)>& tab_rows);
// A notebook's tabs as they are drawn, for a click or a reader to find a tab.
TabRows TabRowsOf(const TabbedNotebook& notebook, const FontMeasures& measures);

// The group box's frame and caption as the game's own platform draws them: the frame's top line
// through the middle of the caption's line, the caption 8 px in on a patch of the face 2 px
// wider on each side.
struct GroupBoxLook {
  Rect frame;
  Rect caption;  // the text's box, as wide as the text
  Rect patch;
};
GroupBoxLook LookOfGroupBox(const Rect& box, const std::string& caption,
                            const TextMeasure& measure);

// A status bar's panels that it shows, each its sunken box and its text's box; the last one
// takes the rest of the bar.
struct PanelLook {
  Rect box;
  Rect text;
};
std::vector<PanelLook> LookOfStatusBar(const StatusBar& bar);

// The pixel size, in the skin's pixels, at which a cell's caption lies whole clear of its focus
// frame; the font's own (scaled) where it fits. Chosen once for a caption, font and cell.
class CaptionFitter {
 public:
  int Fitted(const Control& cell, const FontMeasures& measures);

 private:
  struct Fit {
    std::string caption;
    Font font;
    Rect cell;
    double scale;
    int size;
  };
  std::vector<Fit> fits_;
};

}  // namespace kn::ui
