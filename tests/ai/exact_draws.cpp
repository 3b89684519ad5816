// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_draws.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kn::ai::testing {
namespace {

using Prefix = std::vector<int>;

// Thrown through the choice when it asks for a draw beyond the prefix being replayed.
struct MoreDraws {
  int n;
};

// Hands out the draws of a prefix, then stops the choice at its next draw.
class PrefixRandom final : public ui::RandomSource {
 public:
  explicit PrefixRandom(const Prefix& prefix) : prefix_(prefix) {}
  void Randomize() override { throw std::logic_error("a move choice must not reseed"); }
  int Random(int n) override {
    if (used_ == prefix_.size()) throw MoreDraws{n};
    const int draw = prefix_[used_++];
    if (draw >= n) throw std::logic_error("replay diverged: the choice is not deterministic");
    return draw;
  }
  std::size_t used() const { return used_; }

 private:
  const Prefix& prefix_;
  std::size_t used_ = 0;
};

// Where a prefix leads: the choice returns a cell, or it asks for a draw in 0..n-1.
struct Step {
  bool returned;
  int value;  // the cell, or n
};

class Explorer {
 public:
  Explorer(MoveChoice choice, const Board& board, int lookahead)
      : choice_(choice), board_(board), lookahead_(lookahead) {}

  Distribution Solve();

 private:
  static constexpr std::size_t kMaxStates = 400;

  Step Run(const Prefix& prefix);
  std::string Signature(Prefix& prefix, int depth);
  int StateOf(const Prefix& prefix);

  MoveChoice choice_;
  Board board_;
  int lookahead_;
  std::map<Prefix, Step> runs_;
  std::map<std::string, int> state_by_signature_;
  std::vector<Prefix> state_prefix_;
};

Step Explorer::Run(const Prefix& prefix) {
  if (const auto it = runs_.find(prefix); it != runs_.end()) return it->second;
  PrefixRandom random(prefix);
  Step step;
  try {
    const int cell = choice_(board_, random);
    if (random.used() != prefix.size()) throw std::logic_error("replay diverged");
    step = {true, cell};
  } catch (const MoreDraws& more) {
    step = {false, more.n};
  }
  runs_.emplace(prefix, step);
  return step;
}

// The draw tree below a prefix, `depth` draws deep, written out as text.
std::string Explorer::Signature(Prefix& prefix, int depth) {
  const Step step = Run(prefix);
  std::string text(1, step.returned ? '=' : '?');
  text += std::to_string(step.value);
  if (step.returned || depth == 0) return text;
  text += '(';
  for (int draw = 0; draw < step.value; ++draw) {
    prefix.push_back(draw);
    text += Signature(prefix, depth - 1) + ',';
    prefix.pop_back();
  }
  return text + ')';
}

int Explorer::StateOf(const Prefix& prefix) {
  Prefix scratch = prefix;
  const auto [it, added] =
      state_by_signature_.emplace(Signature(scratch, lookahead_), state_prefix_.size());
  if (added) {
    if (state_prefix_.size() == kMaxStates)
      throw std::runtime_error("draw states do not repeat: is the choice memoryless?");
    state_prefix_.push_back(prefix);
  }
  return it->second;
}

Distribution Explorer::Solve() {
  const Step root = Run({});
  if (root.returned) return {{root.value, Fraction(1)}};

  // Chain: from state s each draw leads, with chance 1/n, to a returned cell or a state.
  std::vector<std::map<int, Fraction>> to_state;  // Q
  std::vector<std::map<int, Fraction>> to_cell;   // R
  StateOf({});
  for (std::size_t s = 0; s < state_prefix_.size(); ++s) {
    const Prefix prefix = state_prefix_[s];  // a copy: StateOf may add states
    const int n = Run(prefix).value;
    to_state.emplace_back();
    to_cell.emplace_back();
    for (int draw = 0; draw < n; ++draw) {
      Prefix child = prefix;
      child.push_back(draw);
      const Step step = Run(child);
      if (step.returned)
        to_cell[s][step.value] += Fraction(1, n);
      else
        to_state[s][StateOf(child)] += Fraction(1, n);
    }
  }

  // Absorption chances X solve (I - Q) X = R; Gauss-Jordan over exact fractions.
  const std::size_t m = state_prefix_.size();
  std::vector<int> cells;
  for (const auto& row : to_cell)
    for (const auto& [cell, chance] : row) cells.push_back(cell);
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  const std::size_t width = m + cells.size();
  std::vector<std::vector<Fraction>> a(m, std::vector<Fraction>(width));
  for (std::size_t s = 0; s < m; ++s) {
    a[s][s] = Fraction(1);
    for (const auto& [t, chance] : to_state[s]) a[s][t] -= chance;
    for (std::size_t c = 0; c < cells.size(); ++c)
      if (const auto it = to_cell[s].find(cells[c]); it != to_cell[s].end())
        a[s][m + c] = it->second;
  }
  for (std::size_t col = 0; col < m; ++col) {
    std::size_t pivot = col;
    while (pivot < m && a[pivot][col] == Fraction(0)) ++pivot;
    if (pivot == m) throw std::runtime_error("the choice can loop forever");
    std::swap(a[col], a[pivot]);
    const Fraction inverse = Fraction(1) / a[col][col];
    for (Fraction& x : a[col]) x = x * inverse;
    for (std::size_t r = 0; r < m; ++r) {
      if (r == col || a[r][col] == Fraction(0)) continue;
      const Fraction factor = a[r][col];
      for (std::size_t k = col; k < width; ++k) a[r][k] -= factor * a[col][k];
    }
  }

  Distribution result;
  Fraction total;
  for (std::size_t c = 0; c < cells.size(); ++c)
    if (!(a[0][m + c] == Fraction(0))) total += result[cells[c]] = a[0][m + c];
  if (!(total == Fraction(1))) throw std::logic_error("chances do not add up to 1");
  return result;
}

}  // namespace

Distribution ExactDistribution(MoveChoice choice, const Board& board, int lookahead) {
  return Explorer(choice, board, lookahead).Solve();
}

}  // namespace kn::ai::testing
