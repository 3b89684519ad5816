// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/design_look.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/qt/design_palette.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {

QStyle* NewDesignStyle() { return QStyleFactory::create("Fusion"); }

void IgnoreDesktopLook() {
  // Keeps the platform theme's fonts and colours out, also those it would set later on: a
  // theme's menu font, for one, would reach the popup menus but not the menu bar.
  QGuiApplication::setDesktopSettingsAware(false);
}

void UseDesignLook() {
  // Replaces whatever style -style or QT_STYLE_OVERRIDE asked for; the desktop's dialogs
  // share it and stay readable on the design's light palette.
  QApplication::setStyle(NewDesignStyle());
  QApplication::setPalette(DesignPalette());
  QApplication::setFont(ToQFont(Font{}));
}

}  // namespace kn::ui::qt
