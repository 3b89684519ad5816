// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace kn::ui {

class Form;

// The window a box is shown from: the box belongs to it, modal to it and in front of it, and
// carries its caption. A box's title is as wide as the box, so a caption longer than
// kBoxCaptionLength characters (a long file name in the game window's) gives up its middle
// for "…", keeping the game's name and the file's extension.
struct BoxOwner {
  const Form* window = nullptr;  // none: a box of the program's, with the skin's caption
  std::string caption;
};
inline constexpr std::size_t kBoxCaptionLength = 48;
BoxOwner OwnerOf(const Form& window);

// The text itself when it has at most length characters (code points of UTF-8), else its
// start and end around "…", length (at least 1) characters in all.
std::string ElideMiddle(const std::string& text, std::size_t length);

}  // namespace kn::ui
