// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "stats/stat_rows.h"
#include "stats/stats_view.h"
#include "stats/store.h"

namespace kn::stats {

// The three copies of every statistic: the counters, the labels and the store lines.
class Statistics {
 public:
  Statistics(ui::ValueList& setup, StatsView& view) : store_(setup), view_(view) {}

  Store& GetStore() { return store_; }
  Stats& Counters() { return stats_; }
  StatsView& View() { return view_; }

  // Every value label from rows 3..46 of the store.
  void RefreshStatsView();
  // The counters from rows 7..34 and 39..45.
  void ReadStatsFromStore();
  // Writes a value to its three places in order: counter, label, store line.
  void Write(int row, std::int32_t value);
  // Writes a text to its label and store line (rows without a counter).
  void WriteText(int row, const std::string& text);
  void ResetCounters() { stats_ = Stats{}; }

 private:
  Store store_;
  Stats stats_;
  StatsView& view_;
};

}  // namespace kn::stats
