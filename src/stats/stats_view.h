// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "ui/controls.h"

namespace kn::stats {

// The statistics area right of the board: a heading, three group boxes and the labels
// that show every row of the store.
class StatsView {
 public:
  StatsView();
  // Puts the area on the form and registers every component under its name.
  void AddTo(ui::Form& form);

  ui::Label& ValueLabel(int row);
  // The games played, won, lost and drawn, as a reader hears them.
  std::string Totals();
  ui::Label& LabelNamed(const std::string& name) { return *labels_.at(name); }

 private:
  ui::Label& MakeLabel(ui::Container& parent, const std::string& name, int left, int top,
                       const std::string& caption);
  ui::Bevel& MakeBevel(ui::Container& parent, const std::string& name, const ui::Rect& bounds);
  void BuildTotals();
  void BuildRecords();
  void BuildLevels();

  ui::Bevel Bevel2{"Bevel2", {285, 3, 436, 334}};
  ui::Label Label1{"Label1", {443, 13, 120, 24}};
  ui::GroupBox GroupBox3{"GroupBox3", {291, 49, 209, 280}};
  ui::GroupBox GroupBox1{"GroupBox1", {504, 50, 212, 90}};
  ui::GroupBox GroupBox2{"GroupBox2", {505, 145, 211, 184}};
  ui::TabbedNotebook TabbedNotebook1{"TabbedNotebook1", {8, 24, 197, 57}};
  ui::TabbedNotebook TabbedNotebook2{"TabbedNotebook2", {8, 24, 195, 153}};
  std::array<std::unique_ptr<ui::NotebookPage>, 8> pages_;
  std::deque<ui::Label> label_store_;
  std::deque<ui::Bevel> bevel_store_;
  std::map<std::string, ui::Label*> labels_;
};

}  // namespace kn::stats
