// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as text, the same in every build: the value's exact binary digits decide, and a
// true half goes away from zero.
#include "ui/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kn::ui {
namespace {

struct Case {
  double value;
  int decimals;
  const char* text;
};

void ExpectTexts(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(DecimalText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

// What the literal seems to say is not what the double holds: 0.15 lies a hair below the half,
// 0.45 a hair above; a value scaled by ten in floating point would round both up.
TEST(DecimalText, RoundsTheExactBinaryValue) {
  ExpectTexts({{0.15, 1, "0.1"},
               {0.35, 1, "0.3"},
               {0.45, 1, "0.5"},
               {0.05, 1, "0.1"},
               {1.005, 2, "1.00"},
               {0.0015, 3, "0.002"},
               {9.95, 1, "9.9"},
               {99.95, 1, "100.0"},
               {100.0 / 3, 1, "33.3"},
               {4503599627370495.5, 1, "4503599627370495.5"}});
}

TEST(DecimalText, AHalfGoesAwayFromZero) {
  ExpectTexts({{0.5, 0, "1"},
               {2.5, 0, "3"},
               {-2.5, 0, "-3"},
               {0.125, 2, "0.13"},
               {-0.125, 2, "-0.13"},
               {123456789.25, 1, "123456789.3"},
               {4503599627370495.5, 0, "4503599627370496"}});
}

// Every digit of the largest numbers, none of the smallest, and the sign kept where the
// number rounds to nothing.
TEST(DecimalText, TheFarEnds) {
  ExpectTexts({{0, 0, "0"},
               {0, 2, "0.00"},
               {-0.0, 0, "-0"},
               {-0.04, 1, "-0.0"},
               {std::numeric_limits<double>::denorm_min(), 1, "0.0"},
               {1e23, 0, "99999999999999991611392"},
               {0x1p64 + 0x1p12, 0, "18446744073709555712"},
               {std::numeric_limits<double>::max(), 0,
                "1797693134862315708145274237317043567980705675258449965989174768031572607800285"
                "3876058955863276687817154045895351438246423432132688946418276846754670353751698"
                "6049910576551282076245490090389328944075868508455133942304583236903222948165808"
                "559332123348274797826204144723168738177180919299881250404026184124858368"},
               {std::numeric_limits<double>::infinity(), 1, "inf"},
               {-std::numeric_limits<double>::infinity(), 0, "-inf"},
               {std::nan(""), 1, "nan"}});
}

}  // namespace
}  // namespace kn::ui
