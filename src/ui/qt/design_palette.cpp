// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/design_palette.h"

namespace kn::ui::qt {
namespace {

// Builds a fixed palette from a table that gives each listed role one colour for enabled widgets
// and one for disabled ones. DesignPalette walks the table and writes each row into Qt's three
// colour groups.
struct Role {
  QPalette::ColorRole role;
  QRgb active;
  QRgb disabled;
};
// One row per role; inactive windows look like active ones.
constexpr Role kRoles[] = {
    {QPalette::Window, 0xF0F0F0, 0xF0F0F0},
    {QPalette::WindowText, 0x000000, 0x6D6D6D},
    {QPalette::Base, 0xFFFFFF, 0xF0F0F0},
    {QPalette::AlternateBase, 0xF7F7F7, 0xF7F7F7},
    {QPalette::ToolTipBase, 0xFFFFDC, 0xFFFFDC},
    {QPalette::ToolTipText, 0x000000, 0x000000},
    {QPalette::PlaceholderText, 0x6D6D6D, 0x6D6D6D},
    {QPalette::Text, 0x000000, 0x6D6D6D},
    {QPalette::Button, 0xF0F0F0, 0xF0F0F0},
    {QPalette::ButtonText, 0x000000, 0x6D6D6D},
    {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::Light, 0xFFFFFF, 0xFFFFFF},
    {QPalette::Midlight, 0xE3E3E3, 0xE3E3E3},
    {QPalette::Mid, 0xA0A0A0, 0xA0A0A0},
    {QPalette::Dark, 0xA0A0A0, 0xA0A0A0},
    {QPalette::Shadow, 0x696969, 0x696969},
    {QPalette::Highlight, 0x0078D7, 0xCCCCCC},
    {QPalette::HighlightedText, 0xFFFFFF, 0x000000},
    {QPalette::Link, 0x0000FF, 0x0000FF},
    {QPalette::LinkVisited, 0xFF00FF, 0xFF00FF},
};

}  // namespace

QPalette DesignPalette() {
  // Roles without a row in the table keep the colours of a default QPalette.
  QPalette palette;
  for (const Role& r : kRoles) {
    // The table's values have no alpha byte; fromRgb ignores alpha and makes them opaque.
    // WindowText, for one, becomes 0x000000 in the active and inactive groups and 0x6D6D6D in the
    // disabled one.
    palette.setColor(QPalette::Active, r.role, QColor::fromRgb(r.active));
    palette.setColor(QPalette::Inactive, r.role, QColor::fromRgb(r.active));
    palette.setColor(QPalette::Disabled, r.role, QColor::fromRgb(r.disabled));
  }
  return palette;
}

}  // namespace kn::ui::qt
