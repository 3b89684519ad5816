// libFuzzer target: any bytes as a statistics file must load or be refused with a message,
// and an accepted file must always refresh the view and the counters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stats/stats_file.h"
#include "stats/statistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kn::stats;
  std::vector<std::string> lines =
      SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    CheckLayout(lines, "fuzz.ini");
  } catch (const LayoutError&) {
    return 0;
  }
  static StatsView view;
  kn::ui::ValueList setup{"Setup", {}};
  setup.Lines() = std::move(lines);
  Statistics statistics(setup, view);
  statistics.RefreshStatsView();    // must not throw for an accepted file
  statistics.ReadStatsFromStore();  // nor this
  return 0;
}
