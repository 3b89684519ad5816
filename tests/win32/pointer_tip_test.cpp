// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the model explains under the pointer (ui/pointer.h) shows in a tip beside it, in the
// game's window and in the history window, at every scale.
#include <gtest/gtest.h>

#include <string>

#include "support/fakes.h"
#include "ui/charts.h"
#include "ui/win32/form_window.h"
#include "ui/win32/owned_window.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::MoveMouse;
using test::Pump;

// The status bar says less than it knows where a save failed: the pointer tells the cause.
TEST(PointerTip, AStatusPanelThatSaysLessShowsTheWholeUnderThePointer) {
  test::WindowHarness harness;
  Form form{"Form1", 300, 120};
  Panel message{"Inform", {10, 5, 280, 35}};
  StatusBar bar{"StatusBar1", {{"Программа загружена", 150}, {"Уровень 1", 150}}};
  form.Add(message);
  form.Add(bar);
  form.Dock(bar);
  FormWindow window(harness.app, form);
  window.Show();
  SetForegroundWindow(window.Handle());
  Pump();
  for (const int dpi : {96, 192}) {
    test::ChangeDpi(window.Handle(), dpi);
    const auto at = [dpi](int model) { return model * dpi / 96; };
    bar.SetPanelText(0, "Статистика не записана", "Статистика не записана: диск полон");
    MoveMouse(window.Handle(), at(40), at(120 - StatusBar::kHeight / 2));
    EXPECT_EQ(window.Tip().Shown(), "Статистика не записана: диск полон") << dpi << " dpi";
    MoveMouse(window.Handle(), at(40), at(20));
    EXPECT_EQ(window.Tip().Shown(), "") << "over the message panel at " << dpi << " dpi";
    bar.SetPanelText(0, "Программа загружена");
    MoveMouse(window.Handle(), at(40), at(120 - StatusBar::kHeight / 2));
    EXPECT_EQ(window.Tip().Shown(), "") << "all said at " << dpi << " dpi";
  }
}

TEST(PointerTip, AChartOfTheHistoryWindowShowsTheValuesUnderThePointer) {
  test::WindowHarness harness;
  Form form{"FormHistory", 300, 200};
  BarChart chart{"ChartShares", {10, 10, 126, 136}};
  chart.SetMode(BarChart::Mode::kGrouped);
  chart.SetUnit("%");
  chart.SetData({"Уровень 1", "Уровень 2"},
                {{"Последние 10", clOlive, {50, std::nullopt}}, {"Все", clBlue, {25, 0}}});
  form.Add(chart);
  FormWindow window(harness.app, form, {200, 150}, nullptr);
  form.SetVisible(true);
  SetForegroundWindow(window.Handle());
  Pump();
  // Over the first level's bars and right of the plot (tests/ui/chart_layout_test.cpp).
  MoveMouse(window.Handle(), 10 + 41, 10 + 60);
  EXPECT_EQ(window.Tip().Shown(), "Уровень 1\nПоследние 10: 50%\nВсе: 25%");
  MoveMouse(window.Handle(), 10 + 120, 10 + 60);
  EXPECT_EQ(window.Tip().Shown(), "");
}

}  // namespace
}  // namespace kn::ui::win32
