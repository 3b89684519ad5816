// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A name typed into a file dialog is refused, with the reason, where it holds a character no
// file name may hold or makes the path longer than the dialog takes; else it is taken.
#include "ui/typed_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kn::ui {
namespace {

TEST(TypedFileName, ANameWithACharacterNoFileNameHoldsIsRefusedWithTheReason) {
  EXPECT_EQ(RefusalOfCharacters("q \"x\".ini"),
            "Имя «q \"x\".ini» не подходит: в имени файла не может быть знаков \" < > | * ?");
  for (const char* refused : {"a<b", "a>b", "a|b", "*.ini", "what?"})
    EXPECT_FALSE(RefusalOfCharacters(refused).empty()) << refused;
  for (const char* taken : {" моя  статистика", "it's old.ini", "C:\\Save\\итог.txt", "a/b"})
    EXPECT_EQ(RefusalOfCharacters(taken), "") << taken;
}

// The folder "C:\Save" is 7 characters; the path's limit here is 20.
TEST(TypedFileName, ANameThatMakesThePathTooLongIsRefusedCountedAsTheSystemCounts) {
  const struct {
    std::string typed;
    const char* ext;
    bool refused;
  } kCases[] = {
      {"abcdefghijkl", "", false},             // C:\Save\abcdefghijkl: 20
      {"abcdefghijklm", "", true},             // 21
      {"abcdefgh", "ini", false},              // C:\Save\abcdefgh.ini: 20
      {"abcdefghi", "ini", true},              // the extension counts
      {"abcdefghi.x", "ini", false},           // a name with one of its own gets none
      {"ддддддддд.x", "", false},              // Cyrillic letters are one each: 19
      {"😀😀😀😀😀😀😀", "", true},                   // beyond the first plane, two each: 22
      {"D:\\a\\b\\c\\d\\e\\f\\g", "", false},  // a path of its own, the folder not before it
      {"\\a\\b\\c\\d\\e\\f\\g\\h\\ijklm", "", true},
  };
  for (const auto& [typed, ext, refused] : kCases)
    EXPECT_EQ(RefusalOfLength(typed, "C:\\Save", ext, 20).empty(), !refused) << typed;
  EXPECT_EQ(RefusalOfLength("abcdefghijklm", "C:\\Save", "", 20),
            "Имя «abcdefghijklm» слишком длинное: путь к файлу длиннее 20 знаков. Выберите имя "
            "короче или папку ближе к корню диска.");
}

}  // namespace
}  // namespace kn::ui
