// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/reader_changes.h"

#include <utility>

namespace kn::ui {

ReaderChanges::ReaderChanges(const Form& form) {
  for (const Control* node : AllControls(form)) told_[node] = Now(*node);
}

// The focus is told on its own: a state here is one without it.
ReaderChanges::Told ReaderChanges::Now(const Control& node) {
  return {node.AccessibleName(), AccessibleStateOf(node, nullptr)};
}

ReaderChanges::Change ReaderChanges::Tell(const Control& node) {
  Told now = Now(node);
  const Told told = std::exchange(told_[&node], now);
  Change change;
  change.name = now.name != told.name;
  change.shown_or_hidden = now.state.invisible != told.state.invisible;
  now.state.invisible = told.state.invisible;
  change.state = now.state != told.state;
  return change;
}

bool ReaderChanges::FocusMoved(const Control* focused) {
  return std::exchange(focus_told_, focused) != focused;
}

}  // namespace kn::ui
