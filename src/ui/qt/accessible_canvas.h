// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <map>

#include "ui/controls.h"

namespace kn::ui::qt {

class FormCanvas;

// What a screen reader meets in a canvas: the model's accessible tree (ui/accessible_tree.h),
// one interface per node, made when a reader first asks for it and kept while the canvas lives,
// so that a reader's handle on a cell stays that cell's. Its role, name, state, bounds (where the
// control is drawn) and default action are the model's; the canvas's own interface holds the
// form's nodes and the announcer. Readers are told when the focus moves and when a node's name
// or state changes.
class AccessibleCanvas {
 public:
  explicit AccessibleCanvas(FormCanvas& canvas);
  ~AccessibleCanvas();
  AccessibleCanvas(const AccessibleCanvas&) = delete;
  AccessibleCanvas& operator=(const AccessibleCanvas&) = delete;

  QAccessibleInterface* NodeOf(const Control& control);
  // The node's parent: the canvas's interface for the form's own controls.
  QAccessibleInterface* ParentOf(const Control& control);
  // Tells readers what changed of a node they know.
  void Changed(const Control& control);
  void ChangedAll();
  // Tells readers the node the keyboard is on, when that changed.
  void FocusMoved();

 private:
  FormCanvas& canvas_;
  std::map<const Control*, QAccessible::Id> nodes_;
  const Control* told_focus_ = nullptr;
};

}  // namespace kn::ui::qt
