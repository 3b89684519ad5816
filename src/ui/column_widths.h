// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace kn::ui {

// A table's columns across width, given what each needs: each as wide as it needs and the room
// left shared out evenly; a table too narrow for that takes from each column in proportion, so
// that it never needs a sideways scroll bar. The widths add up to width exactly.
std::vector<int> ShareOutColumns(const std::vector<int>& needed, int width);

}  // namespace kn::ui
