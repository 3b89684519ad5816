// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "ui/input_controls.h"
#include "ui/presentation.h"

namespace kn::ui::web {

// The reader's tree of a window as the page's ARIA nodes: each node its role, name, state and
// drawn place, under its parent, in the model's order; the page keeps the nodes it has and
// changes only what changed. A node is named by its control's place in AllControls(form). A
// table's rows are not in it: the page asks for those it shows (RowsOf).
class ReaderTree {
 public:
  ReaderTree(int window, const Form& form);
  void Send(const Control* focus, const FontMeasures& measures) const;
  Control* Node(int id) const;

 private:
  void SendChildren(const Control& parent, int parent_id, const Control* focus,
                    const FontMeasures& measures) const;
  int IdOf(const Control& control) const;

  int window_;
  const Form& form_;
  std::vector<Control*> controls_;
};

// A table's rows from first on, at most count of them, one a line, their cells split by tabs:
// the page asks for those it shows, as it scrolls.
std::string RowsOf(const Grid& table, int first, int count);

}  // namespace kn::ui::web
