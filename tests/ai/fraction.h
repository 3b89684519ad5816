// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <numeric>
#include <ostream>
#include <stdexcept>

namespace kn::ai::testing {

// An exact probability. The chances in play are small rationals, so 64-bit terms
// suffice; an overflow would throw rather than quietly round.
class Fraction {
 public:
  // Not explicit, so a whole number converts by itself: 1 becomes 1/1. Every fraction passes
  // through Reduce here, and operator== relies on that.
  constexpr Fraction(std::int64_t num = 0, std::int64_t den = 1) : num_(num), den_(den) {
    if (den_ == 0) throw std::domain_error("fraction with zero denominator");
    Reduce();
  }
  std::int64_t num() const { return num_; }
  std::int64_t den() const { return den_; }
  double value() const { return static_cast<double>(num_) / static_cast<double>(den_); }

  friend Fraction operator+(Fraction a, Fraction b) {
    // Dividing by the common factor first keeps the products small: for 1/6 + 1/4, g is 2, the
    // numerators become 2 and 3, and the sum is 5/12.
    const std::int64_t g = std::gcd(a.den_, b.den_);
    return Make(Add(Mul(a.num_, b.den_ / g), Mul(b.num_, a.den_ / g)), Mul(a.den_ / g, b.den_));
  }
  friend Fraction operator-(Fraction a, Fraction b) { return a + Fraction(-b.num_, b.den_); }
  friend Fraction operator*(Fraction a, Fraction b) {
    // Cancels crosswise before multiplying, so that fewer products overflow: for 2/3 * 3/4, g1 is
    // 2 and g2 is 3, leaving 1/2. Denominators are positive, so neither gcd is zero.
    const std::int64_t g1 = std::gcd(a.num_, b.den_);
    const std::int64_t g2 = std::gcd(b.num_, a.den_);
    return Make(Mul(a.num_ / g1, b.num_ / g2), Mul(a.den_ / g2, b.den_ / g1));
  }
  friend Fraction operator/(Fraction a, Fraction b) {
    if (b.num_ == 0) throw std::domain_error("division by a zero fraction");
    // A negative b puts its sign in the new denominator; Reduce moves it back up.
    return a * Fraction(b.den_, b.num_);
  }
  Fraction& operator+=(Fraction b) { return *this = *this + b; }
  Fraction& operator-=(Fraction b) { return *this = *this - b; }
  // Comparing the terms is enough only because both sides are in lowest terms: 2/4 is already held
  // as 1/2.
  friend bool operator==(Fraction a, Fraction b) { return a.num_ == b.num_ && a.den_ == b.den_; }
  friend std::ostream& operator<<(std::ostream& out, Fraction f) {
    return f.den_ == 1 ? out << f.num_ : out << f.num_ << '/' << f.den_;
  }

 private:
  static Fraction Make(std::int64_t num, std::int64_t den) { return Fraction(num, den); }
  static std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("fraction overflow");
    return r;
  }
  static std::int64_t Mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("fraction overflow");
    return r;
  }
  // Leaves the denominator positive and the terms without a common factor: 6/-4 becomes -3/2, and
  // zero over anything becomes 0/1.
  constexpr void Reduce() {
    if (den_ < 0) num_ = -num_, den_ = -den_;
    const std::int64_t g = std::gcd(num_, den_);
    if (g > 1) num_ /= g, den_ /= g;
  }
  std::int64_t num_;
  std::int64_t den_;
};

}  // namespace kn::ai::testing
