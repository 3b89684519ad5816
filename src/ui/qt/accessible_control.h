// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls.h"

class QWidget;

namespace kn::ui::qt {

// Lets screen readers see a widget as the model's node for its control (ui/accessible_tree.h):
// its role, its name, and for what can be pressed, whether it is unavailable (the model would
// ignore it, or a modal window blocks it) and its press, which goes through the model as the
// mouse's does (control_widget.h). The pressable controls, the texts and the status bars read
// so; the rest keep Qt's own words (a notebook's tab bar names its tabs from the model
// already).
void ShowToReaders(QWidget& widget, const Control& control);

}  // namespace kn::ui::qt
