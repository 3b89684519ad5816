// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_letter.h"

#include <gtest/gtest.h>

#include <vector>

namespace kn::ui {
namespace {

using Then = MenuLetterPick::Then;

// A menu as "Новая игра", separator, "Настройки" (unavailable), "Начать заново", "Выход".
const std::vector<char32_t> kFirsts{U'Н', 0, 0, U'Н', U'В'};

TEST(MenuLetterTest, ALetterChoosesItsOnlyItemAndSelectsInTurnAmongSeveral) {
  struct Case {
    char32_t letter;
    int highlighted;
    Then then;
    int position;
  };
  const Case cases[] = {
      {U'В', -1, Then::kChoose, 4}, {U'Н', -1, Then::kSelect, 0},
      {U'Н', 0, Then::kSelect, 3},  // past the unavailable one
      {U'Н', 3, Then::kSelect, 0},  // round again
      {U'Н', 4, Then::kSelect, 0},  {U'Я', -1, Then::kNothing, -1},
      {0, -1, Then::kNothing, -1},  // a letter the skin could not read picks no separator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<unsigned>(c.letter) << " at " << c.highlighted);
    const MenuLetterPick pick = PickByLetter(kFirsts, c.letter, c.highlighted);
    EXPECT_EQ(pick.then, c.then);
    EXPECT_EQ(pick.position, c.position);
  }
}

}  // namespace
}  // namespace kn::ui
