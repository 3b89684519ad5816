// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decimal_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kn::ui {
namespace {

constexpr std::uint64_t kLimb = 1'000'000'000;  // nine decimal digits
constexpr std::array<std::uint64_t, 4> kScales{1, 10, 100, 1000};

// The decimal digits of value * 2^shift, however many: the largest double has 309.
std::string WholeDigits(std::uint64_t value, int shift) {
  std::vector<std::uint64_t> limbs;  // the lowest first
  for (; value != 0; value /= kLimb) limbs.push_back(value % kLimb);
  while (shift > 0) {
    const int step = std::min(shift, 32);  // a limb shifted by 32 bits still fits 64
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t shifted = (limb << step) + carry;
      limb = shifted % kLimb;
      carry = shifted / kLimb;
    }
    for (; carry != 0; carry /= kLimb) limbs.push_back(carry % kLimb);
    shift -= step;
  }
  if (limbs.empty()) return "0";
  std::string digits = std::to_string(limbs.back());
  for (auto limb = std::next(limbs.rbegin()); limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits.append(9 - part.size(), '0').append(part);
  }
  return digits;
}

}  // namespace

std::string DecimalText(double value, int decimals) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  // |value| * 10^decimals = scaled * 2^shift exactly: 53 bits times at most 1000 fit 63.
  int exponent = 0;
  const double fraction = std::frexp(std::abs(value), &exponent);
  std::uint64_t scaled =
      static_cast<std::uint64_t>(std::ldexp(fraction, 53)) * kScales.at(decimals);
  int shift = exponent - 53;
  if (shift < 0) {
    const int dropped = -shift;
    if (dropped >= 64) {
      scaled = 0;  // less than half of the last digit
    } else {
      const std::uint64_t rest = scaled & ((std::uint64_t{1} << dropped) - 1);
      scaled = (scaled >> dropped) + (rest >= std::uint64_t{1} << (dropped - 1) ? 1 : 0);
    }
    shift = 0;
  }
  std::string digits = WholeDigits(scaled, shift);
  const auto fraction_digits = static_cast<std::size_t>(decimals);
  if (fraction_digits > 0) {
    if (digits.size() <= fraction_digits)
      digits.insert(0, fraction_digits + 1 - digits.size(), '0');
    digits.insert(digits.size() - fraction_digits, 1, '.');
  }
  return sign + digits;
}

}  // namespace kn::ui
