// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/box_owner.h"

#include "ui/controls.h"

namespace kn::ui {
namespace {

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Where the character after the first `count` characters of text begins.
std::size_t ByteOfCharacter(const std::string& text, std::size_t count) {
  std::size_t byte = 0;
  for (std::size_t seen = 0; byte < text.size(); ++byte)
    if (StartsCharacter(text[byte]) && seen++ == count) break;
  return byte;
}

std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (char byte : text) count += StartsCharacter(byte);
  return count;
}

}  // namespace

std::string ElideMiddle(const std::string& text, std::size_t length) {
  const std::size_t characters = Characters(text);
  if (characters <= length) return text;
  const std::size_t head = (length - 1) / 2, tail = length - 1 - head;
  return text.substr(0, ByteOfCharacter(text, head)) + "…" +
         text.substr(ByteOfCharacter(text, characters - tail));
}

BoxOwner OwnerOf(const Form& window) {
  return {&window, ElideMiddle(window.Caption(), kBoxCaptionLength)};
}

}  // namespace kn::ui
