// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page takes the game folder to the browser's storage when it is told the files are whole:
// after every finished game and at every ending, never between the statistics and the history.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/ending.h"
#include "support/test_window.h"

// clang-format off
// Stands in for the page: at each call it keeps the bytes of the files it would store.
EM_JS(void, WatchAsThePage, (), {
  Module.knSeen = [];
  Module.knSavedWhole = function() {
    Module.knSeen.push(["Save/AutoSave.ini", "Save/History.csv"].map(function(name) {
      try { return FS.readFile(name); } catch (e) { return null; }
    }));
  };
});
EM_JS(void, StopWatching, (), { delete Module.knSavedWhole; });
EM_JS(int, TimesTold, (), { return Module.knSeen.length; });
// Whether the page, told for the time'th time, saw the file (0 the statistics, 1 the history)
// with these bytes.
EM_JS(bool, SawWith, (int time, int file, const char* bytes, int size), {
  var seen = Module.knSeen[time][file];
  if (seen === null || seen.length !== size) return false;
  for (var i = 0; i < size; ++i)
    if (seen[i] !== HEAPU8[bytes + i]) return false;
  return true;
});
// clang-format on

namespace kn::app {
namespace {

constexpr const char* kWatched[] = {"Save/AutoSave.ini", "Save/History.csv"};

bool SawTheFilesAsTheyAre(int time) {
  for (int file = 0; file < 2; ++file) {
    const std::string now = test::ReadFile(kWatched[file]);
    if (!SawWith(time, file, now.data(), static_cast<int>(now.size()))) return false;
  }
  return true;
}

// The page, for as long as this lasts.
struct ThePage {
  ThePage() { WatchAsThePage(); }
  ~ThePage() { StopWatching(); }
};

TEST(PageStorage, EveryFinishedGameIsStoredWithItsRowAndItsCount) {
  test::TestWindow w;
  std::filesystem::create_directory("Save");
  w.Create();
  const ThePage page;
  w.WinAGame();
  ASSERT_EQ(TimesTold(), 1);
  EXPECT_TRUE(SawTheFilesAsTheyAre(0));
  EXPECT_NE(test::ReadFile(kWatched[0]).find("Total Games=1\r\n"), std::string::npos);
  w.WinAGame();
  ASSERT_EQ(TimesTold(), 2);
  EXPECT_TRUE(SawTheFilesAsTheyAre(1));
}

TEST(PageStorage, EveryEndingStoresWhatItSaved) {
  const std::pair<const char*, std::function<void(test::TestWindow&)>> kEndings[] = {
      {"Выход", [](test::TestWindow& w) { w.Choose(w.form.N3); }},
      {"the window closed",
       [](test::TestWindow& w) { Ending(w.app, w.form.Form1, w.form.autoSave).CloseQuery(); }},
      {"an ending that asks nothing (the page hidden, a signal)",
       [](test::TestWindow& w) { Ending(w.app, w.form.Form1, w.form.autoSave).EndQuietly(); }},
  };
  for (const auto& [name, end] : kEndings) {
    SCOPED_TRACE(name);
    test::TestWindow w;
    std::filesystem::create_directory("Save");
    w.Create();
    w.WinAGame();
    // Gone from the page's memory: only the ending's save brings it back.
    std::filesystem::remove(kWatched[0]);
    const ThePage page;
    end(w);
    ASSERT_EQ(TimesTold(), 1);
    EXPECT_TRUE(SawTheFilesAsTheyAre(0));
  }
}

}  // namespace
}  // namespace kn::app
