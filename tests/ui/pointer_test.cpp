// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pointer of a window as the model decides it, in the model's pixels: what it is over, a
// click as a press and a release on one control, a press on a tab, and what it explains.
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"
#include "ui/charts.h"

namespace kn::ui {
namespace {

// Every letter 5 px wide, whatever the font.
class FixedMeasure : public TextMeasure {
 public:
  int Width(const std::string& text) const override {
    int letters = 0;
    for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 5 * letters;
  }
  int Height() const override { return 13; }
};

// Two buttons, a notebook of two pages in a group box with a chart on its second page, and a
// status bar.
struct Window {
  Window() {
    form.Add(left);
    form.Add(right);
    left.SetOnClick([this] { clicks.push_back("left"); });
    right.SetOnClick([this] { clicks.push_back("right"); });
    form.Add(group);
    group.Add(notebook);
    notebook.Add(first);
    notebook.Add(second);
    second.Add(chart);
    chart.SetMode(BarChart::Mode::kGrouped);
    chart.SetUnit("%");
    chart.SetData({"Уровень 1", "Уровень 2"},
                  {{"Последние 10", clOlive, {50, std::nullopt}}, {"Все", clBlue, {25, 0}}});
    form.Add(bar);
    form.Dock(bar);
  }
  // Tabs of 40 x 20 side by side, at the notebook's top.
  static TabRows Tabs(const TabbedNotebook&) {
    return {{{{0, 0, 40, 20}, true, false}, {{40, 0, 40, 20}, false, true}}, 20, {0, 1}};
  }

  test::AppHarness harness;
  Application& app = harness.app;
  Form form{"Form1", 400, 300};
  SpeedButton left{"left", {10, 10, 50, 40}}, right{"right", {70, 10, 50, 40}};
  GroupBox group{"group", {10, 60, 300, 200}};
  TabbedNotebook notebook{"notebook", {10, 10, 280, 180}};
  NotebookPage first{"first", {0, 20, 280, 160}}, second{"second", {0, 20, 280, 160}};
  BarChart chart{"chart", {4, 4, 126, 136}};
  StatusBar bar{"StatusBar1", {{"Программа загружена", 120}, {"Уровень 1", 100}, {"", 50}}};
  std::vector<std::string> clicks;
  Keyboard keyboard{form, app};
  Pointer pointer{form, app, keyboard, Tabs};
};

TEST(Pointer, AClickIsAPressAndAReleaseOnTheSameControlAndMovesTheFocusThere) {
  Window w;
  EXPECT_TRUE(w.pointer.Move({20, 20}));
  EXPECT_EQ(w.pointer.Hovered(), &w.left);
  EXPECT_FALSE(w.pointer.Move({30, 30}));  // still over it
  w.pointer.Press({30, 30});
  EXPECT_EQ(w.pointer.Pressed(), &w.left);
  EXPECT_EQ(w.keyboard.Focus(), &w.left);
  EXPECT_EQ(w.keyboard.Framed(), nullptr);
  w.pointer.Release({80, 30});  // let go over the other button
  EXPECT_EQ(w.pointer.Pressed(), nullptr);
  EXPECT_EQ(w.clicks, std::vector<std::string>{});
  w.pointer.Press({80, 30});
  w.pointer.Release({81, 31});
  EXPECT_EQ(w.clicks, std::vector<std::string>{"right"});
  w.pointer.Leave();
  EXPECT_EQ(w.pointer.Hovered(), nullptr);
}

TEST(Pointer, APressOnANotebooksTabTurnsToItsPage) {
  Window w;
  // The notebook's top left lies at (20, 70) of the window; the second tab 40 px to the right.
  w.pointer.Press({65, 75});
  EXPECT_EQ(w.notebook.PageIndex(), 1);
  w.pointer.Press({25, 89});
  EXPECT_EQ(w.notebook.PageIndex(), 0);
  w.pointer.Press({25, 91});  // below the tabs, on the page
  EXPECT_EQ(w.notebook.PageIndex(), 0);
}

TEST(Pointer, ItExplainsAStatusPanelThatSaysLessThanItKnowsAndAChartsValues) {
  Window w;
  const FixedMeasure measure;
  const int bar_y = 300 - StatusBar::kHeight / 2;
  EXPECT_EQ(PointerTip(w.form, {5, bar_y}, measure), "");  // every panel says all it knows
  w.bar.SetPanelText(0, "Статистика не записана", "Статистика не записана: диск полон");
  w.bar.SetPanelText(1, "Прежняя статистика сохранена");  // 28 letters, 140 px in 100 - 7
  EXPECT_EQ(PointerTip(w.form, {390, bar_y}, measure),
            "Статистика не записана: диск полон\nПрежняя статистика сохранена");
  EXPECT_EQ(PointerTip(w.form, {20, 20}, measure), "");
  w.notebook.SetPageIndex(1);
  // The chart's (41, 60) in the window: the group, the notebook, the page and the chart add up.
  EXPECT_EQ(PointerTip(w.form, {10 + 10 + 0 + 4 + 41, 60 + 10 + 20 + 4 + 60}, measure),
            "Уровень 1\nПоследние 10: 50%\nВсе: 25%");
  w.notebook.SetPageIndex(0);  // the chart's page hidden
  EXPECT_EQ(PointerTip(w.form, {65, 154}, measure), "");
}

}  // namespace
}  // namespace kn::ui
