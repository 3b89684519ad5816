// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes as a statistics file, read from disk, must load or be refused
// with a message. An accepted file must refresh the view and the counters, record a won, a
// lost and a drawn game at every level without fault, and save to a file that loads again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_files.h"
#include "files/file_read.h"
#include "stats/recording.h"
#include "stats/statistics.h"
#include "stats/stats_file.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kn::stats;
  static const kn::test::FuzzFiles files(".ini");
  std::ofstream(files.input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  static StatsView view;
  kn::ui::ValueList setup{"Setup", {}};
  Statistics statistics(setup, view);
  try {
    statistics.GetStore().LoadFile(files.input);
  } catch (const FileOpenError&) {
    if (size <= kMaxStatsFileBytes) std::abort();  // just written: it must be readable
    return 0;
  } catch (const LayoutError&) {
    return 0;
  }
  statistics.RefreshStatsView();    // must not throw for an accepted file
  statistics.ReadStatsFromStore();  // nor this
  for (int level = 1; level <= 4; ++level)
    for (Result result : {Result::kWin, Result::kLoss, Result::kDraw}) {
      const std::int32_t score =
          AddWinBonus(static_cast<std::int32_t>(size), statistics.Counters(), level);
      RecordResult(statistics, level, result, score, static_cast<std::int64_t>(size) * 997);
    }
  statistics.GetStore().SaveFile(files.output);
  statistics.GetStore().LoadFile(files.output);  // what the game writes, it reads back
  return 0;
}
