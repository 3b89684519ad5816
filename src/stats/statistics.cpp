// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/statistics.h"

#include "ui/convert.h"

namespace kn::stats {

// Carries statistics between the store's text lines, the integer counters and the labels, with
// kStatRows telling which key, counter and label belong to a row.
void Statistics::RefreshStatsView() {
  for (const StatRow& row : kStatRows)
    view_.ValueLabel(row.row).SetCaption(store_.RowValue(row.row) +
                                         (ShownWithPercent(row) ? " %" : ""));
}

void Statistics::ReadStatsFromStore() {
  for (const StatRow& row : kStatRows)
    if (row.field != nullptr) stats_.*row.field = ui::StrToInt(store_.RowValue(row.row));
}

void Statistics::Write(int row, std::int32_t value) {
  const StatRow& r = Row(row);
  if (r.field != nullptr) stats_.*r.field = value;
  const std::string text = ui::IntToStr(value);
  view_.ValueLabel(row).SetCaption(text + (ShownWithPercent(r) ? " %" : ""));
  // The store gets the bare number: with the label's " %" the line would fail the integer check
  // when a file is loaded.
  store_.PutValue(r.key, text);
}

void Statistics::WriteText(int row, const std::string& text) {
  view_.ValueLabel(row).SetCaption(text);
  store_.PutValue(Row(row).key, text);
}

}  // namespace kn::stats
