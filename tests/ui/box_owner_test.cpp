// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/box_owner.h"

#include <gtest/gtest.h>

namespace kn::ui {
namespace {

// Lengths count characters, not bytes: a Cyrillic letter is two bytes and never cut in half.
TEST(ElideMiddle, KeepsTheStartAndTheEndAroundAnEllipsisWithinTheLength) {
  const struct {
    const char* text;
    std::size_t length;
    const char* elided;
  } cases[] = {
      {"", 5, ""},
      {"abcde", 5, "abcde"},
      {"abcdef", 5, "ab…ef"},
      {"abcdefg", 6, "ab…efg"},
      {"абвгде", 5, "аб…де"},
      {"абвгде", 1, "…"},
      {"Крестики-нолики   [a.ini]", kBoxCaptionLength, "Крестики-нолики   [a.ini]"},
  };
  for (const auto& c : cases) EXPECT_EQ(ElideMiddle(c.text, c.length), c.elided) << c.text;
}

}  // namespace
}  // namespace kn::ui
