// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QWidget>
#include <vector>

#include "ui/presentation.h"

namespace kn::ui::qt {

// Draws what the model presents of a control (ui/presentation.h) with Qt's own primitives, in
// the widget's palette; Qt scales by itself.
void PaintItems(QPainter& painter, const QWidget& widget, const std::vector<DrawItem>& items);

}  // namespace kn::ui::qt
