// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/shortcut_keys.h"

#include <gtest/gtest.h>

namespace kn::ui::win32 {
namespace {

// Runs a table of shortcut texts through AccelFor and checks the flags, key and command number of
// each accelerator, or that none comes back.
TEST(ShortcutKeys, PortableTextBecomesAnAcceleratorOrNothing) {
  struct Case {
    const char* text;
    bool known;
    BYTE flags;
    WORD key;
  };
  const Case cases[] = {
      {"Ctrl+N", true, FCONTROL, 'N'},
      {"Ctrl+Shift+S", true, FCONTROL | FSHIFT, 'S'},
      {"Alt+F4", true, FALT, VK_F4},
      {"F2", true, 0, VK_F2},
      {"F12", true, 0, VK_F12},
      {"Ctrl+1", true, FCONTROL, '1'},
      {"", false, 0, 0},
      {"Ctrl+", false, 0, 0},
      {"Hyper+N", false, 0, 0},
      {"F0", false, 0, 0},
      {"F25", false, 0, 0},
      {"Ctrl+NN", false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<ACCEL> accel = AccelFor(c.text, 1234);
    ASSERT_EQ(accel.has_value(), c.known) << c.text;
    // An empty result here is an expected one, already matched with known, and has no fields to
    // read.
    if (!accel) continue;
    // With FVIRTKEY the key is a virtual-key code, which for letters and digits equals the
    // character; F2, with no modifiers, must give FVIRTKEY alone.
    EXPECT_EQ(accel->fVirt, FVIRTKEY | c.flags) << c.text;
    EXPECT_EQ(accel->key, c.key) << c.text;
    EXPECT_EQ(accel->cmd, 1234) << c.text;
  }
}

}  // namespace
}  // namespace kn::ui::win32
