// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_window.h"

namespace kn::app {
namespace {

// Drives the real menu items of a test window and reads the information boxes it records instead
// of showing. Each test creates the window, chooses an item, expects exactly one box, then joins
// its paragraphs and searches them for the phrases a player needs. Folder names are worked out
// from the current folder, so the tests hold wherever they run.
TEST(About, ShowsTheGameItsVersionLicenceWhereThePlayersFilesAreAndWhereItsMediaComeFrom) {
  test::TestWindow w;
  w.Create();
  w.Choose(w.form.N16);
  ASSERT_EQ(w.errors.infos.size(), 1u);
  const ui::InfoText& about = w.errors.infos.front();
  EXPECT_EQ(about.caption, "О программе");
  EXPECT_EQ(about.heading, "Крестики-нолики");
  std::string text;
  // The newline after each paragraph lets an expected text ending in "\n" match only at a
  // paragraph's end, so a version with something after it fails.
  for (const std::string& paragraph : about.paragraphs) text += paragraph + "\n";
  // The text must show the platform's own separators, hence make_preferred.
  const std::string save = (std::filesystem::current_path() / "Save").make_preferred().string();
  for (const std::string& expected :
       {std::string("Версия " KN_VERSION "\n"),
        std::string("© 2026 The Krestiki-noliki developers\n"), std::string("GPL-3.0-or-later"),
        std::string("без каких-либо гарантий"),
        std::string("Звуки, музыка и видеоролики созданы самим проектом"), "«" + save + "»"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
  EXPECT_TRUE(w.errors.messages.empty());
}

// "?" holds "Справка" (F1) above "О программе": how to play, the levels, the score, the keys,
// and the files of the game folder named in full, for the player to find them.
TEST(Help, SaysHowToPlayAndWhereTheFilesAre) {
  test::TestWindow w;
  w.Create();
  // Compares the whole list, so an extra item or a swapped order fails too.
  ASSERT_EQ(w.form.N14.Items(), (std::vector<ui::MenuItem*>{&w.form.N18, &w.form.N16}));
  EXPECT_EQ(w.form.N18.ShortCut(), "F1");
  w.Choose(w.form.N18);
  ASSERT_EQ(w.errors.infos.size(), 1u);
  const ui::InfoText& help = w.errors.infos.front();
  EXPECT_EQ(help.caption, "Справка");
  std::string text;
  for (const std::string& paragraph : help.paragraphs) text += paragraph + "\n";
  auto in_save = [](const char* name) {
    return "«" + (std::filesystem::current_path() / "Save" / name).make_preferred().string() + "»";
  };
  // Each phrase is looked for separately; their order in the text does not matter.
  for (const std::string& expected :
       {std::string("Новая игра"), std::string("Уровни сложности"), std::string("утраивает"),
        std::string("Пробел"), std::string("F10"), in_save("AutoSave.ini"), in_save("History.csv")})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
}

// A skin whose platform keeps a desktop key for itself (the browser's Ctrl+N) gives the command
// another; the help names the keys the menu has.
TEST(Help, NamesTheMenusKeysForNewGameAndExit) {
  const struct {
    const char* new_game;
    const char* exit;
  } cases[] = {{"Ctrl+N", "Ctrl+Q"}, {"F2", "Alt+X"}};
  for (const auto& keys : cases) {
    test::TestWindow w;
    w.Create();
    w.form.N2.SetShortCut(keys.new_game);
    w.form.N3.SetShortCut(keys.exit);
    w.Choose(w.form.N18);
    ASSERT_EQ(w.errors.infos.size(), 1u);
    std::string text;
    for (const std::string& paragraph : w.errors.infos.front().paragraphs) text += paragraph + "\n";
    EXPECT_NE(text.find(std::string("Новая игра» (") + keys.new_game + ")"), std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("; ") + keys.exit + " — выход"), std::string::npos) << text;
  }
}

// A skin whose game folder the player cannot open (the browser's storage) names its place in
// his words, with the files' names within it; the folder's path is not his to find.
TEST(Help, NamesTheFilesPlaceASkinGives) {
  test::TestWindow w;
  w.Create();
  w.form.filesPlace = "в хранилище браузера для этого сайта";
  w.Choose(w.form.N18);
  ASSERT_EQ(w.errors.infos.size(), 1u);
  const std::string& files = w.errors.infos.front().paragraphs.back();
  EXPECT_NE(files.find("Статистика хранится в хранилище браузера для этого сайта (файл "
                       "«Save/AutoSave.ini») и записывается"),
            std::string::npos)
      << files;
  EXPECT_NE(files.find("история всех игр — в хранилище браузера для этого сайта (файл "
                       "«Save/History.csv»)"),
            std::string::npos)
      << files;
  EXPECT_EQ(files.find(std::filesystem::current_path().string()), std::string::npos) << files;

  w.Choose(w.form.N16);  // "О программе" says it alike
  ASSERT_EQ(w.errors.infos.size(), 2u);
  std::string about;
  for (const std::string& paragraph : w.errors.infos.back().paragraphs) about += paragraph + "\n";
  EXPECT_NE(about.find("хранятся в хранилище браузера для этого сайта (папка «Save»)."),
            std::string::npos)
      << about;
  EXPECT_EQ(about.find(std::filesystem::current_path().string()), std::string::npos) << about;
}

}  // namespace
}  // namespace kn::app
