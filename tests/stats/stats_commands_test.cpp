// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "stats/replaced_stats.h"
#include "stats/stats_file.h"
#include "support/test_window.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

using test::ReadFile;
using test::StatsFileWith;
using test::WriteFile;

// Four games at level 1, all won. Each pair is a row number, counted from 1, and the whole text of
// that row. The tests know these statistics again by the 4 in Label10 and Victory1.
const std::string kPlayed = StatsFileWith(
    {{7, "Max Games_1=4"}, {11, "Victory_1=4"}, {23, "ProcentA1=100"}, {39, "Total Games=4"}});

// The exact bytes of a file of reset values: every line ends in CR LF, the last one too.
std::string FreshBytes() {
  std::string bytes;
  for (const std::string& line : FreshLines()) bytes += line + "\r\n";
  return bytes;
}

// One run of the program in its own folder (with "Save" and the given files), with
// dialogs answered in turn.
struct ProgramRun : test::TestWindow {
  // The files must be in place before Create(), because the window reads "Save/AutoSave.ini" as it
  // starts.
  explicit ProgramRun(std::initializer_list<std::pair<const char*, std::string>> files = {}) {
    std::filesystem::create_directory("Save");
    for (const auto& [path, bytes] : files) WriteFile(path, bytes);
    Create();
  }
  // The answers are queued first, since the dialog opens and takes its answer while Choose is
  // still running. std::nullopt stands for a cancelled dialog. Load and SaveAs go through here
  // with one answer each.
  void Command(ui::MenuItem& item, std::initializer_list<std::optional<std::string>> answers) {
    dialogs.answers.insert(dialogs.answers.end(), answers);
    Choose(item);
  }
  void Load(const std::optional<std::string>& path) { Command(form.N12, {path}); }
  void SaveAs(const std::optional<std::string>& path) { Command(form.N10, {path}); }
  void Save(std::initializer_list<std::optional<std::string>> answers = {}) {
    Command(form.N15, answers);
  }
  void Reset() { Choose(form.N6); }
  int FileFromLoad() { return form.statsCommands.FileFromLoad(); }
};

TEST(StatsReset, TheFirstResetWritesOnlyTheAutosaveAndCountsFromZero) {
  ProgramRun run({{"Save/AutoSave.ini", kPlayed}});
  EXPECT_EQ(run.Label("Label10"), "4");
  run.Reset();
  EXPECT_EQ(ReadFile("Save/AutoSave.ini"), FreshBytes());
  EXPECT_EQ(run.Label("Label10"), "0");
  EXPECT_EQ(run.Label("Label8"), "0 %");
  EXPECT_EQ(run.form.statistics.Counters(), Stats{});
  EXPECT_TRUE(run.dialogs.shown.empty());
  // The next win at level 2 counts from zero.
  run.Choose(run.form.N21);
  run.random.Script({2});
  run.Choose(run.form.N2);
  // The board reads row by row and cells count from 1, so the click on cell 3 turns "00." into
  // "000" and wins. The same cell would also complete the diagonal of X through cells 5 and 7.
  run.SetBoard("00..X.X..");
  run.ClickCell(3);
  run.Advance(500);
  EXPECT_EQ(run.Label("Label28"), "1");
  EXPECT_EQ(run.Label("Label34"), "1");
  EXPECT_EQ(run.Label("Label57"), "100 %");
}

// The dialog used last decides, cancelled or not, and the reset then writes the file that dialog
// last held. Each case runs in a folder of its own with the same starting files.
TEST(StatsReset, WritesTheFileLastChosenByTheDialogItFollows) {
  struct Case {
    const char* name;
    std::function<void(ProgramRun&)> commands;
    const char* written;  // the one file of the player's the reset writes, or "" for none
  };
  const Case cases[] = {
      {"load A, save as B",
       [](ProgramRun& r) {
         r.Load("A.ini");
         r.SaveAs("B.ini");
       },
       "B.ini"},
      {"save as B, load A",
       [](ProgramRun& r) {
         r.SaveAs("B.ini");
         r.Load("A.ini");
       },
       "A.ini"},
      {"load A, save as B, cancelled load",
       [](ProgramRun& r) {
         r.Load("A.ini");
         r.SaveAs("B.ini");
         // Cancelling still makes the load dialog the last one used, and it holds A.ini from
         // before, so B.ini is left alone.
         r.Load(std::nullopt);
       },
       "A.ini"},
      {"save as B, cancelled load",
       [](ProgramRun& r) {
         r.SaveAs("B.ini");
         // The load dialog is again the last one used but never held a file, so only the autosave
         // is written.
         r.Load(std::nullopt);
       },
       ""},
  };
  for (const Case& c : cases) {
    ProgramRun run({{"A.ini", kPlayed}, {"Save/AutoSave.ini", kPlayed}});
    c.commands(run);
    // Read after the commands, because every case creates B.ini with its save as. A.ini needs no
    // such copy: nothing before the reset writes to it.
    const std::string b_before = ReadFile("B.ini");
    run.Reset();
    for (const char* file : {"A.ini", "B.ini"}) {
      const std::string before = std::string(file) == "B.ini" ? b_before : kPlayed;
      EXPECT_EQ(ReadFile(file), std::string(file) == c.written ? FreshBytes() : before)
          << c.name << ": " << file;
    }
    // The autosave always holds what "Выход" would write now.
    EXPECT_EQ(ReadFile("Save/AutoSave.ini"), FreshBytes()) << c.name;
    EXPECT_EQ(run.Label("Label10"), "0") << c.name;
    EXPECT_EQ(run.form.statistics.Counters(), Stats{}) << c.name;
  }
}

TEST(StatsReset, WhileHiddenTheLabelsChangeAllTheSame) {
  ProgramRun run({{"Save/AutoSave.ini", kPlayed}});
  ASSERT_FALSE(run.form.N9.Checked());
  run.Reset();
  run.Choose(run.form.N9);
  EXPECT_EQ(run.Label("Label32"), "0");
}

TEST(StatsFiles, LoadAndSaveCommands) {
  ProgramRun run({{"A.ini", kPlayed}});
  const std::string caption = "Крестики-нолики";

  run.SaveAs(std::nullopt);  // a cancelled first save as changes nothing
  EXPECT_EQ(run.form.Form1.Caption(), caption);
  EXPECT_EQ(run.FileFromLoad(), 0);
  EXPECT_FALSE(std::filesystem::exists("B.ini"));

  run.Load("A.ini");
  EXPECT_EQ(run.form.Form1.Caption(), caption + "   [A.ini]");
  EXPECT_EQ(run.Label("Label10"), "4");
  EXPECT_EQ(run.form.statistics.Counters().Victory1, 4);
  EXPECT_EQ(run.FileFromLoad(), 1);

  // A marker put straight into the store, past the counters: finding it in the file proves that
  // Save wrote the store as it stands now.
  run.form.statistics.GetStore().PutValue("Center", "9");
  run.Save();  // rewrites A without asking
  EXPECT_NE(ReadFile("A.ini").find("Center=9\r\n"), std::string::npos);

  run.SaveAs("Save/B.ini");  // the caption shows the name without its folder
  run.form.statistics.GetStore().PutValue("Center", "10");
  run.Save();  // both files, the caption names B
  EXPECT_NE(ReadFile("A.ini").find("Center=10\r\n"), std::string::npos);
  EXPECT_NE(ReadFile("Save/B.ini").find("Center=10\r\n"), std::string::npos);
  EXPECT_EQ(run.form.Form1.Caption(), caption + "   [B.ini]");
  // Three dialogs for five commands: the cancelled save as, the load and the save as. The two
  // plain saves asked nothing.
  EXPECT_EQ(run.dialogs.shown,
            (std::vector<std::string>{"Сохранение своей статистики:", "Открытие своей статистики:",
                                      "Сохранение своей статистики:"}));
}

TEST(StatsFiles, SaveWithNothingChosenAsksForAFile) {
  ProgramRun run;
  run.Save({"B.ini"});
  // Nothing was loaded or played, so the reset values are what is saved. A save as does not count
  // as a load, hence the 0 below.
  EXPECT_EQ(ReadFile("B.ini"), FreshBytes());
  EXPECT_EQ(run.form.Form1.Caption(), "Крестики-нолики   [B.ini]");
  EXPECT_EQ(run.FileFromLoad(), 0);
  ProgramRun cancelled;
  cancelled.Save({std::nullopt});
  EXPECT_EQ(cancelled.form.Form1.Caption(), "Крестики-нолики");
}

// A box carries the caption of the window it comes from; a long file's name there gives up its
// middle for "…", so that the box's title shows the game, the end of the name and the bracket.
TEST(StatsFiles, ABoxAfterALongFilesNameCarriesItsWindowsCaptionShortenedInTheMiddle) {
  ProgramRun run({{"bad.ini", StatsFileWith({{12, "Victory_2=two"}})}});
  run.SaveAs("Статистика_всех_моих_игр_за_весь_2026_год.ini");
  run.Load("bad.ini");
  ASSERT_EQ(run.errors.owners.size(), 1u);
  EXPECT_EQ(run.errors.owners[0].window, &run.form.Form1);
  EXPECT_EQ(run.errors.owners[0].caption, "Крестики-нолики   [Стат…гр_за_весь_2026_год.ini]");
}

TEST(StatsFiles, ARefusedLoadChangesNothing) {
  ProgramRun run(
      {{"Save/AutoSave.ini", kPlayed}, {"bad.ini", StatsFileWith({{12, "Victory_2=two"}})}});
  // A copy, so that the comparison below is with the lines as they were before the load.
  const auto lines = run.form.statistics.GetStore().Lines();
  run.Load("bad.ini");
  ASSERT_EQ(run.errors.messages.size(), 1u);
  EXPECT_NE(run.errors.messages[0].find("bad.ini"), std::string::npos);
  EXPECT_NE(run.errors.messages[0].find("строка 12"), std::string::npos);
  EXPECT_EQ(run.form.statistics.GetStore().Lines(), lines);
  EXPECT_EQ(run.Label("Label10"), "4");
  EXPECT_EQ(run.form.statistics.Counters().MaxGames1, 4);
  EXPECT_EQ(run.form.Form1.Caption(), "Крестики-нолики");
  // The statistics stay, but the dialog's state does not roll back: the load counts as used and
  // the dialog still names the refused file.
  EXPECT_EQ(run.FileFromLoad(), 1);
  EXPECT_EQ(run.form.statsCommands.OD.FileName(), "bad.ini");
}

#ifndef _WIN32
// Pipes, device links and modes are POSIX's alone.
TEST(StatsFiles, LoadingAPipeOrADeviceNeitherWaitsNorChangesAnything) {
  ProgramRun run({{"Save/AutoSave.ini", kPlayed}});
  // Opening a pipe for reading waits for a writer and /dev/zero never ends, so the kind of file
  // has to be found out before its contents are read.
  ASSERT_EQ(::mkfifo("pipe.ini", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zero.ini");
  const auto lines = run.form.statistics.GetStore().Lines();
  run.Load("pipe.ini");
  run.Load("zero.ini");
  ASSERT_EQ(run.errors.messages.size(), 2u);
  EXPECT_NE(run.errors.messages[0].find("«pipe.ini»: это именованный канал"), std::string::npos)
      << run.errors.messages[0];
  EXPECT_NE(run.errors.messages[1].find("«zero.ini»: это устройство"), std::string::npos)
      << run.errors.messages[1];
  EXPECT_EQ(run.form.statistics.GetStore().Lines(), lines);
  EXPECT_EQ(run.form.Form1.Caption(), "Крестики-нолики");
}
#endif

#ifndef _WIN32
// Also as root, who could write it: the player protected the file on purpose.
TEST(PermissionsStatsFiles, SaveAsOverAWriteProtectedFileWritesNothing) {
  ProgramRun run({{"A.ini", kPlayed}});
  // Mode bits do not stop root from writing, so waiting for the open to fail is not enough: the
  // mode itself has to be looked at.
  ASSERT_EQ(::chmod("A.ini", 0444), 0);
  run.SaveAs("A.ini");
  ASSERT_EQ(run.errors.messages.size(), 1u);
  EXPECT_NE(run.errors.messages[0].find("Не удаётся создать файл «A.ini»: файл защищён от записи"),
            std::string::npos)
      << run.errors.messages[0];
  EXPECT_EQ(ReadFile("A.ini"), kPlayed);
  EXPECT_EQ(run.form.Form1.Caption(), "Крестики-нолики");
}
#endif

// The files in "Save" that keep replaced statistics, by name.
std::set<std::string> KeptFiles() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("Save")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("До ")) names.insert(name);
  }
  return names;
}

// One slip never costs the statistics: what a reset or a load replaces is kept in "Save"
// under a name that says when and why, and loads back.
TEST(ReplacedStatistics, ResetAndLoadKeepWhatTheyReplaceAsALoadableFile) {
  struct Case {
    const char* name;
    std::function<void(ProgramRun&)> command;
    const char* kept;
  };
  const Case cases[] = {
      {"reset", [](ProgramRun& r) { r.Reset(); }, "Save/До обнуления 2026-12-15 12-00-00.ini"},
      {"load", [](ProgramRun& r) { r.Load("A.ini"); }, "Save/До загрузки 2026-12-15 12-00-00.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run({{"Save/AutoSave.ini", kPlayed}, {"A.ini", StatsFileWith({})}});
    const std::vector<std::string> replaced = run.form.statistics.GetStore().Lines();
    c.command(run);
    EXPECT_TRUE(run.errors.messages.empty());
    EXPECT_EQ(run.form.statistics.Counters(), Stats{});
    EXPECT_EQ(ReadFile(c.kept), JoinLines(replaced));
    EXPECT_EQ(run.form.StatusBar1.Panels()[0].text, "Прежняя статистика сохранена");
    EXPECT_EQ(run.form.StatusBar1.Panels()[0].detail,
              "Прежняя статистика: «" + test::Shown(c.kept) + "»");
    run.Load(c.kept);
    EXPECT_EQ(run.Label("Label10"), "4");
    EXPECT_EQ(run.form.statistics.Counters().Victory1, 4);
  }
}

TEST(ReplacedStatistics, NothingIsKeptWhenNothingIsReplaced) {
  // Row 7 without its key is no valid line, so the load is refused.
  ProgramRun run({{"Save/AutoSave.ini", kPlayed}, {"bad.ini", StatsFileWith({{7, "x"}})}});
  run.Load("bad.ini");  // refused: the statistics stay
  run.Load(std::nullopt);
  EXPECT_EQ(KeptFiles(), std::set<std::string>{});
  // A new run works in a new folder, so the next KeptFiles() looks into this run's "Save".
  ProgramRun fresh;
  fresh.Reset();  // only reset values to replace
  EXPECT_EQ(KeptFiles(), std::set<std::string>{});
  EXPECT_EQ(fresh.form.StatusBar1.Panels()[0].text, "Программа загружена");
}

// A reset that cannot keep what it would replace replaces nothing.
TEST(ReplacedStatistics, WhenTheyCannotBeKeptTheResetDoesNotHappen) {
  ProgramRun run({{"Save/AutoSave.ini", kPlayed}});
  const std::vector<std::string> lines = run.form.statistics.GetStore().Lines();
  // Folders stand on the plain name and on (2) to (100), 100 names in all, so no backup file can
  // be created under any of them.
  std::filesystem::create_directory(ui::PathFromUtf8("Save/До обнуления 2026-12-15 12-00-00.ini"));
  for (int n = 2; n <= 100; ++n)
    std::filesystem::create_directory(
        ui::PathFromUtf8("Save/До обнуления 2026-12-15 12-00-00 (" + std::to_string(n) + ").ini"));
  run.Reset();
  ASSERT_EQ(run.errors.messages.size(), 1u);
  EXPECT_NE(run.errors.messages[0].find("прежнюю статистику"), std::string::npos);
  // The backup comes before the clearing: when it fails, store, labels and autosave are all as
  // they were.
  EXPECT_EQ(run.form.statistics.GetStore().Lines(), lines);
  EXPECT_EQ(run.Label("Label10"), "4");
  EXPECT_EQ(ReadFile("Save/AutoSave.ini"), kPlayed);
}

TEST(ReplacedStatistics, OnlyTheNewestTenStayAndThePlayersOwnFilesAreLeftAlone) {
  // The notes file shares the beginning of a backup's name but has no time in it, so it must be
  // neither counted among the ten nor removed.
  ProgramRun run({{"A.ini", kPlayed}, {"Save/До обнуления заметки.ini", "mine"}});
  for (int i = 0; i < 12; ++i) {
    WriteFile("A.ini", kPlayed);  // the reset writes the loaded file too
    run.Load("A.ini");
    run.Reset();
    run.Advance(i == 5 ? 1000 : 0);  // two seconds, several resets in each
  }
  // Six resets fall in each second and are named without a number, then (2) to (6). Of the 12
  // backups the two oldest go, the plain name and (2) of the first second, which leaves 4 + 6 =
  // 10. The loads add none, because they replace only reset values.
  std::set<std::string> expected{"До обнуления заметки.ini"};
  for (int n = 3; n <= 6; ++n)
    expected.insert("До обнуления 2026-12-15 12-00-00 (" + std::to_string(n) + ").ini");
  expected.insert("До обнуления 2026-12-15 12-00-01.ini");
  for (int n = 2; n <= 6; ++n)
    expected.insert("До обнуления 2026-12-15 12-00-01 (" + std::to_string(n) + ").ini");
  EXPECT_EQ(KeptFiles(), expected);
  EXPECT_EQ(ReadFile("Save/До обнуления заметки.ini"), "mine");
}

// "The newest ten" are the ten written last, whatever their names say: past the tenth within
// one second, and beside backups named later than now (the clock was set back), the backup just
// made is the one the status bar names, and it loads.
TEST(ReplacedStatistics, TheBackupJustMadeIsNeverTheOneRemoved) {
  struct Case {
    const char* name;
    int resets;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"13 resets within one second", 13, [] {}},
      {"backups named later than now", 1,
       [] {
         for (int second = 0; second < 10; ++second)
           WriteFile("Save/До обнуления 2031-01-01 00-00-0" + std::to_string(second) + ".ini",
                     kPlayed);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run({{"A.ini", kPlayed}});
    c.prepare();
    for (int i = 0; i < c.resets; ++i) {
      WriteFile("A.ini", kPlayed);  // the reset writes the loaded file too
      run.Load("A.ini");
      run.Reset();
    }
    EXPECT_EQ(KeptFiles().size(), kMaxKeptReplaced);
    const std::string said = run.form.StatusBar1.Panels()[0].detail;
    const std::size_t open = said.find(test::Shown("«Save/"));
    ASSERT_NE(open, std::string::npos) << said;
    const std::string newest = said.substr(open + 2, said.rfind("»") - open - 2);
    EXPECT_EQ(ReadFile(newest), kPlayed) << newest;
    run.Load(newest);
    EXPECT_EQ(run.form.statistics.Counters().Victory1, 4);
  }
}

TEST(StatsView, ShowingWidensTheWindowAndHidesTheSecondStatusBar) {
  ProgramRun run;
  run.Choose(run.form.N9);
  EXPECT_TRUE(run.form.N9.Checked());
  // Shown, the statistics make the window 725 wide, and it loses the 19 pixels of the second
  // status bar: 395 - 19 = 376. The first bar spans the new width and ends at the bottom edge, 357
  // + 19 = 376.
  EXPECT_EQ(run.form.Form1.Bounds().width, 725);
  EXPECT_EQ(run.form.Form1.Bounds().height, 376);
  EXPECT_FALSE(run.form.StatusBar2.Visible());
  EXPECT_EQ(run.form.StatusBar1.Bounds(), (ui::Rect{0, 357, 725, 19}));
  run.Choose(run.form.N9);
  // The second choice undoes the first exactly: the second bar is back at 357, which leaves 395 -
  // 357 - 19 = 19 pixels below it.
  EXPECT_EQ(run.form.Form1.Bounds().width, 283);
  EXPECT_EQ(run.form.Form1.Bounds().height, 395);
  EXPECT_TRUE(run.form.StatusBar2.Visible());
  EXPECT_EQ(run.form.StatusBar2.Bounds(), (ui::Rect{0, 357, 283, 19}));
}

}  // namespace
}  // namespace kn::stats
