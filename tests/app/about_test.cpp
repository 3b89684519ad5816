// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/test_window.h"

namespace kn::app {
namespace {

TEST(About, ShowsTheGameItsVersionLicenceAndWhereItsMediaComeFrom) {
  test::TestWindow w;
  w.Create();
  w.Choose(w.form.N16);
  ASSERT_EQ(w.errors.infos.size(), 1u);
  const ui::InfoText& about = w.errors.infos.front();
  EXPECT_EQ(about.caption, "О программе");
  EXPECT_EQ(about.heading, "Крестики-нолики");
  std::string text;
  for (const std::string& paragraph : about.paragraphs) text += paragraph + "\n";
  for (const char* expected :
       {"Версия " KN_VERSION "\n", "© 2026 The Krestiki-noliki developers\n", "GPL-3.0-or-later",
        "без каких-либо гарантий", "Звуки, музыка и видеоролики созданы самим проектом"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
  EXPECT_TRUE(w.errors.messages.empty());
}

}  // namespace
}  // namespace kn::app
