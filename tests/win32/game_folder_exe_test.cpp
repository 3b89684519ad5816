// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real krestiki-noliki.exe started where its portable "Save" cannot be used: where it keeps
// the statistics instead, and what it tells the player of it, as a reader in another process
// hears the status bar through MSAA.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_play.h"
#include "game_process.h"
#include "support/fakes.h"
#include "ui/utf8_path.h"
#include "win32/accessible_reader.h"

namespace kn::test {
namespace {

namespace fs = std::filesystem;

// What a reader hears of the status bars, one after the other.
std::string StatusBars(IAccessible* client) {
  std::string heard;
  for (const Accessible& child : Children(client))
    if (child != nullptr && Role(child.get()) == ROLE_SYSTEM_STATUSBAR)
      heard += Name(child.get()) + "\n";
  return heard;
}

// A file named "Save" beside the exe (or wherever the game starts) is no folder for the
// statistics: the game keeps them in %APPDATA%\krestiki-noliki, says so in the status bar with
// that folder, and leaves the file alone.
TEST(GameFolderExeTest, ASaveThatIsAFileSendsTheGameToAppDataAndTheStatusBarSaysWhere) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TempDir folder;
  const fs::path app_data = folder.Path() / "appdata";
  const ScopedVariable variable("APPDATA", app_data.string());
  WriteFile(ui::Utf8FromPath(folder.Path() / "Save"), "not a folder");
  GameProcess game(kGameExe, folder.Path());
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  {  // the reader lets go of its objects before COM ends
    const Accessible client = ObjectOf(window, OBJID_CLIENT);
    ASSERT_NE(client, nullptr) << "the game gave a reader no object";
    const std::string heard = StatusBars(client.get());
    const std::string own = ui::Utf8FromPath((app_data / "krestiki-noliki").make_preferred());
    for (const std::string& part :
         {"«Save» в папке «" + ui::Utf8FromPath(folder.Path()) + "»",
          std::string("не может хранить статистику: это файл, а не папка"),
          "ведутся в папке «" + own + "»"})
      EXPECT_NE(heard.find(part), std::string::npos) << part << " in " << heard;
  }
  Choose(window, kExit);
  EXPECT_EQ(game.WaitForExit(), 0u);
  EXPECT_EQ(FileBytes(folder.Path() / "Save"), "not a folder");
  EXPECT_TRUE(fs::is_regular_file(app_data / "krestiki-noliki" / "Save" / "AutoSave.ini"));
  CoUninitialize();
}

}  // namespace
}  // namespace kn::test
