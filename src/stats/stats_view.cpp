// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/stats_view.h"

#include <memory>

#include "stats/stat_rows.h"

namespace kn::stats {
namespace {

// Builds the statistics panel: a box of totals, a notebook with each level's record and a notebook
// with each level's counts and shares. The constructor makes the pages first and then fills them
// with labels, which are entered in a map by name. Callers reach a value by its row number, which
// kStatRows turns into a label name. Each value also carries a spoken name made of its caption and
// current text, used for tab changes and for the totals summary.
constexpr int kLabelHeight = 13;
constexpr int kCaptionWidth = 128;
constexpr int kValueWidth = 60;

// The initial caption of a value label is what it shows for the reset value.
std::string InitialCaption(int row) {
  const StatRow& r = Row(row);
  // A share starts as "0 %", a date as "00.00.0000".
  return std::string(r.reset) + (ShownWithPercent(r) ? " %" : "");
}

// One line of the totals box: a caption label with its own name, and the row whose value label
// stands beside it.
struct TotalsLine {
  const char* caption_label;
  const char* caption;
  int left;
  int top;
  int row;
};
constexpr TotalsLine kTotalsLines[] = {
    {"Label23", "Дата первой игры:", 16, 24, kRowDateBegin},
    {"Label24", "Дата последней игры:", 16, 40, kRowDateEnd},
    {"Label16", "Мин. время игры:", 16, 56, kRowMinTime},
    {"Label19", "Макс. время игры:", 16, 72, kRowMaxTime},
    {"Label84", "Средний балл:", 40, 112, kRowCenter},
    {"Label31", "Всего сыграно игр:", 16, 152, kTotalRows.games},
    {"Label49", "Всего побед:", 40, 168, kTotalRows.wins},
    {"Label51", "Всего поражений:", 40, 184, kTotalRows.losses},
    {"Label53", "Всего ничьих:", 40, 200, kTotalRows.draws},
    {"Label63", "Доля побед:", 40, 216, kTotalRows.win_share},
    {"Label64", "Доля поражений:", 40, 232, kTotalRows.loss_share},
    {"Label65", "Доля ничьих:", 40, 248, kTotalRows.draw_share},
};
// Values share one column whatever the indent of their captions. A caption at 16 that is 128 wide
// ends exactly here.
constexpr int kTotalsValueLeft = 144;

// Seven lines per level page: caption label names per level, captions, value rows.
constexpr const char* kLevelCaptionLabels[4][7] = {
    {"Label9", "Label3", "Label4", "Label11", "Label5", "Label14", "Label21"},
    {"Label27", "Label33", "Label35", "Label36", "Label37", "Label38", "Label39"},
    {"Label29", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45"},
    {"Label70", "Label71", "Label72", "Label73", "Label74", "Label75", "Label76"},
};
// The first caption is null because it contains the level number; BuildLevels puts it together.
constexpr const char* kLevelCaptions[7] = {nullptr,           "Побед:",          "Поражений:",
                                           "Ничьих:",         "Доля побед:",     "Доля поражений:",
                                           "Доля ничьих:"};
// The first caption of a page starts at 8 and is 128 + 16 wide, so it ends at this column.
constexpr int kLevelValueLeft = 152;

std::string PageCaption(int level) { return "Уровень " + std::to_string(level); }

// A reader hears a value together with the caption that stands beside it ("Всего побед: 3"),
// and Tab stops at it.
void NameByCaption(ui::Label& value, const std::string& caption) {
  // The value is captured by reference and its caption read on each call, so the name follows
  // later changes; the label must therefore outlive the function stored in it. The caption text is
  // copied, since callers may pass a local string.
  value.SetAccessibleName([&value, caption] { return caption + " " + value.Caption(); });
  value.SetTabStop(true);
}

// What a reader hears of a page: the values it shows, one after the other.
std::string Values(const ui::Container& page) {
  std::string values;
  // Relies on the tab stop that NameByCaption sets to pick out the values.
  for (const ui::Control* control : page.Children())
    if (control->TabStop()) values += (values.empty() ? "" : ", ") + control->AccessibleName();
  return values;
}

// A notebook is named by the group box it lies in, and so is each of its tabs ("Рекорды,
// Уровень 1"), so that a reader on the tabs hears whose they are.
void NameByGroup(ui::TabbedNotebook& notebook, const ui::GroupBox& group) {
  std::string name = group.Caption();
  // "Рекорды:" becomes "Рекорды", so that the colon does not end up before the comma in a page's
  // name.
  if (name.ends_with(':')) name.pop_back();
  notebook.SetAccessibleName([name] { return name; });
  // Covers only the pages already in the notebook, so they have to be added before this runs.
  for (ui::Control* page : notebook.Children())
    page->SetAccessibleName([name, page] { return name + ", " + page->Caption(); });
  // A tab shows other values under the same captions: they are news for a reader.
  notebook.OnChange = [&notebook] {
    const auto& pages = notebook.Children();
    // The cast holds as long as nothing but pages is added to the notebook. An index outside the
    // children makes at() throw.
    notebook.Announce(Values(*static_cast<const ui::Container*>(pages.at(notebook.PageIndex()))));
  };
}

}  // namespace

StatsView::StatsView() {
  Label1.SetCaption("Статистика:");
  Label1.SetFont({"Comic Sans MS", 19, true, false, true});
  GroupBox3.SetCaption("Общая статистика:");
  GroupBox1.SetCaption("Рекорды:");
  GroupBox2.SetCaption("Статистика по уровням:");
  GroupBox1.Add(TabbedNotebook1);
  GroupBox2.Add(TabbedNotebook2);
  // Pages 0 to 3 go to the records notebook, 4 to 7 to the levels notebook. For i = 5 that is
  // "Page2" of the second one, captioned for level 2.
  for (int i = 0; i < 8; ++i) {
    ui::TabbedNotebook& notebook = i < 4 ? TabbedNotebook1 : TabbedNotebook2;
    const ui::Rect& nb = notebook.Bounds();
    pages_[i] = std::make_unique<ui::NotebookPage>(
        "Page" + std::to_string(i % 4 + 1), ui::Rect{0, 0, nb.width, nb.height});
    pages_[i]->SetCaption(PageCaption(i % 4 + 1));
    notebook.Add(*pages_[i]);
  }
  // Needs the group captions and the pages set above. The three Build calls come last because two
  // of them put labels on those pages.
  NameByGroup(TabbedNotebook1, GroupBox1);
  NameByGroup(TabbedNotebook2, GroupBox2);
  BuildTotals();
  BuildRecords();
  BuildLevels();
}

ui::Label& StatsView::MakeLabel(ui::Container& parent, const std::string& name, int left, int top,
                                const std::string& caption) {
  // The map, the parent and the spoken name go on using this very object, so label_store_ must not
  // move its elements when it grows.
  ui::Label& label = label_store_.emplace_back(name, ui::Rect{left, top, kValueWidth, kLabelHeight});
  label.SetCaption(caption);
  parent.Add(label);
  // A repeated name would replace the earlier entry, and ValueLabel would then find the later
  // label.
  labels_[name] = &label;
  return label;
}

ui::Bevel& StatsView::MakeBevel(ui::Container& parent, const std::string& name,
                                const ui::Rect& bounds) {
  ui::Bevel& bevel = bevel_store_.emplace_back(name, bounds);
  parent.Add(bevel);
  return bevel;
}

void StatsView::BuildTotals() {
  MakeBevel(GroupBox3, "Bevel7", {5, 21, 198, 68});
  MakeBevel(GroupBox3, "Bevel8", {5, 144, 198, 129});
  for (const TotalsLine& line : kTotalsLines) {
    ui::Label& caption = MakeLabel(GroupBox3, line.caption_label, line.left, line.top, line.caption);
    // MakeLabel gives every label the width of a value; a caption needs more room.
    caption.SetBounds({line.left, line.top, kCaptionWidth, kLabelHeight});
    ui::Label& value =
        MakeLabel(GroupBox3, std::string(Row(line.row).label), kTotalsValueLeft, line.top,
                  InitialCaption(line.row));
    NameByCaption(value, line.caption);
    if (line.row == kRowCenter) {
      caption.SetFont({"MS Sans Serif", 13, true, true, false});
      value.SetFont({"MS Sans Serif", 13, false, false, false});
    }
  }
}

void StatsView::BuildRecords() {
  for (int level = 1; level <= 4; ++level) {
    ui::NotebookPage& page = *pages_[level - 1];
    // Levels 1 to 4 give Bevel3 to Bevel6, just before the Bevel7 and Bevel8 of the totals box.
    MakeBevel(page, "Bevel" + std::to_string(level + 2), {3, 6, 183, 18});
    const int row = RowsOfLevel(level).record;
    // The page draws no caption beside the record; this text is only part of the spoken name.
    NameByCaption(MakeLabel(page, std::string(Row(row).label), 8, 8, InitialCaption(row)),
                  "Рекорд:");
  }
}

void StatsView::BuildLevels() {
  for (int level = 1; level <= 4; ++level) {
    // The level pages follow the four record pages, so level 1 is pages_[4].
    ui::NotebookPage& page = *pages_[level + 3];
    const LevelRows rows = RowsOfLevel(level);
    // The order must match kLevelCaptions and the columns of kLevelCaptionLabels, as one index
    // runs through all three.
    const int value_rows[7] = {rows.games,     rows.wins,       rows.losses,    rows.draws,
                               rows.win_share, rows.loss_share, rows.draw_share};
    for (int line = 0; line < 7; ++line) {
      // Tops run from 8 to 104 in steps of 16.
      const int top = 8 + 16 * line;
      const std::string caption = line == 0
                                      ? "Всего сыграно в уровне " + std::to_string(level) + ":"
                                      : kLevelCaptions[line];
      MakeLabel(page, kLevelCaptionLabels[level - 1][line], line == 0 ? 8 : 32, top, caption)
          .SetBounds({line == 0 ? 8 : 32, top, kCaptionWidth + 16, kLabelHeight});
      NameByCaption(MakeLabel(page, std::string(Row(value_rows[line]).label), kLevelValueLeft, top,
                              InitialCaption(value_rows[line])),
                    caption);
    }
  }
}

// Throws std::out_of_range for a row outside the table or a label that was never made.
ui::Label& StatsView::ValueLabel(int row) { return *labels_.at(std::string(Row(row).label)); }

std::string StatsView::Totals() {
  std::string totals;
  // Only the four counts are read out, not the shares, each with its caption: "Всего побед: 3".
  for (int row : {kTotalRows.games, kTotalRows.wins, kTotalRows.losses, kTotalRows.draws})
    totals += (totals.empty() ? "" : ", ") + ValueLabel(row).AccessibleName();
  return totals;
}

void StatsView::AddTo(ui::Form& form) {
  // Only these five are added to the form itself. The notebooks, bevels and labels below already
  // have a parent, so they are just registered.
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&Bevel2, &Label1, &GroupBox3, &GroupBox1, &GroupBox2}) {
    form.Add(*control);
    form.Register(*control);
  }
  form.Register(TabbedNotebook1);
  form.Register(TabbedNotebook2);
  for (auto& bevel : bevel_store_) form.Register(bevel);
  for (auto& [name, label] : labels_) form.Register(*label);
}

}  // namespace kn::stats
