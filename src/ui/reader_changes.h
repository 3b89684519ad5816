// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

#include "ui/accessible_tree.h"

namespace kn::ui {

// What a reader is still to be told of a window's nodes (ui/accessible_tree.h): a name or a
// state that changed, a node shown or hidden, the focus moved. Only what really changed since
// the reader was last told, for a flood of events that change nothing makes a reader drop the
// news among them. The focus is told apart from the states.
class ReaderChanges {
 public:
  // What the form's nodes are now counts as told.
  explicit ReaderChanges(const Form& form);

  struct Change {
    bool name = false;
    bool state = false;  // any but whether it is shown
    bool shown_or_hidden = false;
    friend bool operator==(const Change&, const Change&) = default;
  };
  // What changed of a node since it was last told; it counts as told now.
  Change Tell(const Control& node);
  // Whether the focus is on another node (or none) than it was last told on; it counts as told.
  bool FocusMoved(const Control* focused);

 private:
  struct Told {
    std::string name;
    AccessibleState state;
  };
  static Told Now(const Control& node);

  std::map<const Control*, Told> told_;
  const Control* focus_told_ = nullptr;
};

}  // namespace kn::ui
