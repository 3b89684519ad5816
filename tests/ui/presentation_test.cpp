// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the model presents of a window for every skin to draw: what the window's edge hides,
// the notebook's height and pages, the group box's caption on its frame, the status bar's
// panels, the fitted caption and the marks of the pointer and the keyboard.
#include "ui/presentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ui/notebook_layout.h"

namespace kn::ui {
namespace {

// Every letter (a UTF-8 code point) as wide as 6 pixels per 11 of the font's size, a line 13
// pixels per 11; at a scale, the skin's pixels that many times as many.
class FakeMeasures : public FontMeasures {
 public:
  explicit FakeMeasures(double scale = 1) : scale_(scale) {}
  static int Letters(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }
  class Measure : public TextMeasure {
   public:
    explicit Measure(int pixel_size) : size_(pixel_size) {}
    int Width(const std::string& text) const override { return Letters(text) * 6 * size_ / 11; }
    int Height() const override { return 13 * size_ / 11; }

   private:
    int size_;
  };
  std::unique_ptr<TextMeasure> In(const Font& font) const override {
    return std::make_unique<Measure>(font.pixel_height);
  }
  CaptionInk InkAt(const Font&, int size, const std::string& text) const override {
    const double advance = Letters(text) * 0.6 * size;
    return {advance, 0, advance, 1.2 * size};
  }
  double Scale() const override { return scale_; }

 private:
  double scale_;
};

template <typename Item>
std::vector<Item> ItemsOf(const std::vector<DrawItem>& items) {
  std::vector<Item> found;
  for (const DrawItem& item : items)
    if (const auto* wanted = std::get_if<Item>(&item)) found.push_back(*wanted);
  return found;
}

std::vector<std::string> Texts(const std::vector<DrawItem>& items) {
  std::vector<std::string> texts;
  for (const TextItem& text : ItemsOf<TextItem>(items)) texts.push_back(text.text);
  return texts;
}

int Bottom(const Rect& r) {
  return r.top + r.height;
}

TEST(Presentation, WhatLiesBeyondTheWindowsEdgeIsNeitherDrawnNorHeardNorReached) {
  Form form{"Form1", 100, 60};
  Label inside{"Label1", {10, 10, 40, 13}};
  Label beyond{"Label2", {110, 10, 40, 13}};
  GroupBox group{"GroupBox1", {100, 0, 50, 40}};
  Label in_group{"Label3", {4, 14, 40, 13}};
  StatusBar bar{"StatusBar1", {{"один", 60}, {"два", 40}, {"три", 50}}};
  inside.SetCaption("здесь");
  beyond.SetCaption("за краем");
  in_group.SetCaption("в рамке за краем");
  group.SetCaption("Рамка");
  group.Add(in_group);
  for (Control* c : std::initializer_list<Control*>{&inside, &group, &beyond, &bar}) form.Add(*c);
  form.Dock(bar);
  beyond.SetOnClick([] {});

  FakeMeasures measures;
  CaptionFitter fitter;
  EXPECT_EQ(Texts(Present(form, {}, measures, fitter)),
            (std::vector<std::string>{"здесь", "один", "два"}));
  EXPECT_FALSE(beyond.Shown());
  EXPECT_FALSE(group.Shown());
  EXPECT_FALSE(beyond.TakesInput());
  EXPECT_EQ(bar.AccessibleName(), "один, два");
  // Widened, the window shows them all; the last panel takes the rest of the bar.
  form.SetClientSize(160, 60);
  const std::vector<DrawItem> wide = Present(form, {}, measures, fitter);
  EXPECT_EQ(Texts(wide), (std::vector<std::string>{"здесь", "Рамка", "в рамке за краем", "за краем",
                                                   "один", "два", "три"}));
  EXPECT_TRUE(beyond.TakesInput());
  const std::vector<PanelLook> panels = LookOfStatusBar(bar);
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_EQ(panels[2].box.left + panels[2].box.width + 2, 160);
}

// The levels' notebook of the statistics: its tabs in two rows leave the design's height too
// little room for seven lines of values.
struct NotebookFixture : ::testing::Test {
  NotebookFixture() {
    form.Add(notebook);
    for (int i = 0; i < 4; ++i) {
      pages[i] =
          std::make_unique<NotebookPage>("Page" + std::to_string(i + 1), Rect{0, 0, 197, 57});
      pages[i]->SetCaption("Уровень " + std::to_string(i + 1));
      notebook.Add(*pages[i]);
    }
    for (int line = 0; line < 3; ++line) {
      Label& value =
          values.emplace_back("Value" + std::to_string(line), Rect{140, 8 + 16 * line, 40, 13});
      value.SetCaption("75 %");
      value.SetTabStop(true);
      pages[0]->Add(value);
    }
  }
  Form form{"Form1", 220, 200};
  TabbedNotebook notebook{"TabbedNotebook2", {8, 24, 197, 57}};
  std::unique_ptr<NotebookPage> pages[4];
  std::deque<Label> values;
  FakeMeasures measures;
  CaptionFitter fitter;
};

TEST_F(NotebookFixture, ThePageHoldsItsLastValueAndItsFocusFrameInsideItsFrame) {
  const TabRows rows = TabRowsOf(notebook, measures);
  ASSERT_GT(rows.height, rows.tabs[0].rect.height) << "two rows of tabs";
  EXPECT_GT(NotebookHeight(notebook, rows), notebook.Bounds().height);
  const Label& last = values.back();
  const std::vector<DrawItem> items = Present(form, {nullptr, nullptr, &last}, measures, fitter);
  const std::vector<FrameItem> frames = ItemsOf<FrameItem>(items);
  const auto page = std::find_if(frames.begin(), frames.end(),
                                 [](const FrameItem& f) { return f.edge == Edge::kPage; });
  ASSERT_NE(page, frames.end());
  const std::vector<FocusItem> focus = ItemsOf<FocusItem>(items);
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_LE(Bottom(focus[0].rect), Bottom(page->rect) - kNotebookFrame)
      << "the last value's focus frame reaches the page's edge";
  // The value is drawn where a reader is told it is: below the tabs, inside the page's frame.
  const std::vector<TextItem> texts = ItemsOf<TextItem>(items);
  const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const TextItem& t) {
    return t.text == "75 %" && t.box.top == DrawnRect(last, measures).top;
  });
  ASSERT_NE(drawn, texts.end());
  EXPECT_EQ(drawn->box, DrawnRect(last, measures));
  EXPECT_EQ(DrawnRect(last, measures).top, 24 + rows.height + kNotebookFrame + last.Bounds().top);
}

TEST_F(NotebookFixture, OnlyTheSelectedPageShowsAndItsTabStandsHigherAndWider) {
  notebook.SetPageIndex(2);
  const TabRows rows = TabRowsOf(notebook, measures);
  const std::vector<DrawItem> items = Present(form, {}, measures, fitter);
  const std::vector<std::string> texts = Texts(items);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "75 %"), 0);
  int tabs = 0;
  for (const FrameItem& frame : ItemsOf<FrameItem>(items)) {
    if (frame.edge != Edge::kTab && frame.edge != Edge::kSelectedTab) continue;
    const int tab = tabs++;
    const int index = rows.paint_order[tab];
    Rect place = rows.tabs[index].rect;
    place.left += 8;
    place.top += 24;
    if (index == 2) {
      EXPECT_EQ(frame.edge, Edge::kSelectedTab);
      EXPECT_EQ(frame.rect, (Rect{place.left - kSelectedTabLift, place.top,
                                  place.width + 2 * kSelectedTabLift, place.height}));
    } else {
      EXPECT_EQ(frame.edge, Edge::kTab);
      EXPECT_EQ(frame.rect, (Rect{place.left, place.top + kSelectedTabLift, place.width,
                                  place.height - kSelectedTabLift}));
    }
  }
  EXPECT_EQ(tabs, 4);
  EXPECT_EQ(rows.paint_order.back(), 2) << "the selected tab is drawn last, over the others";
}

TEST(Presentation, AGroupBoxsCaptionCutsItsFramesTopLineOnAPatchOfTheFace) {
  Form form{"Form1", 300, 200};
  GroupBox group{"GroupBox2", {10, 20, 200, 100}};
  group.SetCaption("Статистика по уровням:");
  form.Add(group);
  FakeMeasures measures;
  CaptionFitter fitter;
  const std::vector<DrawItem> items = Present(form, {}, measures, fitter);
  ASSERT_EQ(items.size(), 3u);
  const auto& frame = std::get<FrameItem>(items[0]);
  const auto& patch = std::get<FillItem>(items[1]);
  const auto& caption = std::get<TextItem>(items[2]);
  EXPECT_EQ(frame.edge, Edge::kEtched);
  EXPECT_EQ(caption.box, (Rect{18, 20, 22 * 6, 13}));
  EXPECT_EQ(frame.rect.top, caption.box.top + caption.box.height / 2)
      << "the frame's top line runs through the middle of the caption's line";
  EXPECT_EQ(Bottom(frame.rect), 120);
  EXPECT_EQ(patch.rect, (Rect{16, 20, 22 * 6 + 4, 13}));
  EXPECT_FALSE(caption.clip);
}

// A cell's caption at the font's size where it fits clear of the focus frame, else smaller, in
// the skin's own pixels; the pointer's and the keyboard's marks on it.
TEST(Presentation, ACellShowsItsStateAndItsCaptionFittedInsideItsFocusFrame) {
  struct Case {
    const char* what;
    bool flat;
    bool hovered, pressed, focused;
    Edge edge;
  };
  const Case cases[] = {
      {"flat at rest", true, false, false, false, Edge::kOutline},
      {"flat under the pointer", true, true, false, false, Edge::kRaisedThin},
      {"flat held down", true, true, true, false, Edge::kSunkenThin},
      {"flat, held down, the pointer gone", true, false, true, false, Edge::kOutline},
      {"raised", false, false, false, true, Edge::kRaised},
      {"raised held down", false, true, true, true, Edge::kSunken},
  };
  for (const Case& c : cases) {
    Form form{"Form1", 200, 200};
    SpeedButton cell{"btnX1Y1", {10, 10, 90, 80}};
    cell.SetFlat(c.flat);
    cell.SetCaption("X");
    cell.SetOnClick([] {});
    form.Add(cell);
    FakeMeasures measures;
    CaptionFitter fitter;
    const Marks marks{c.hovered ? &cell : nullptr, c.pressed ? &cell : nullptr,
                      c.focused ? &cell : nullptr};
    const std::vector<DrawItem> items = Present(form, marks, measures, fitter);
    const std::vector<FrameItem> frames = ItemsOf<FrameItem>(items);
    ASSERT_EQ(frames.size(), 1u) << c.what;
    EXPECT_EQ(frames[0].edge, c.edge) << c.what;
    const std::vector<FocusItem> focus = ItemsOf<FocusItem>(items);
    ASSERT_EQ(focus.size(), c.focused ? 1u : 0u) << c.what;
    if (c.focused) {
      EXPECT_EQ(focus[0].rect, (Rect{14, 14, 82, 72})) << c.what;
      EXPECT_EQ(focus[0].width, kFocusFrameWidth) << c.what;
    }
  }

  struct Fit {
    const char* caption;
    int pixel_size;
    double scale;
    int fitted;
  };
  // The area clear of the focus frame is 72 x 62 of the cell's 90 x 80: "Ничья" at 0.6 of the
  // size a letter is 5 x 0.6 x size wide, so at most 24 (72 / 3); 62 / 1.2 allows 51 in height.
  const Fit fits[] = {
      {"Ничья", 32, 1, 24}, {"Ничья", 32, 2, 48}, {"Ничья", 20, 1, 20},
      {"X", 32, 1, 32},     {"X", 32, 2, 64},
  };
  for (const Fit& f : fits) {
    Form form{"Form1", 200, 200};
    SpeedButton cell{"btnX1Y1", {10, 10, 90, 80}};
    cell.SetCaption(f.caption);
    cell.SetFont({"Comic Sans MS", f.pixel_size, true, true, false});
    form.Add(cell);
    const FakeMeasures measures(f.scale);
    CaptionFitter fitter;
    const std::vector<TextItem> texts = ItemsOf<TextItem>(Present(form, {}, measures, fitter));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].fitted_size, f.fitted)
        << f.caption << " at " << f.pixel_size << " x " << f.scale;
    EXPECT_TRUE(texts[0].clip);
    EXPECT_EQ(texts[0].align, TextItem::Align::kCentre);
  }
}

}  // namespace
}  // namespace kn::ui
