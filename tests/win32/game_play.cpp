// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_play.h"

#include "game/board.h"
#include "game_process.h"
#include "window_input.h"

namespace kn::test {

// Drives the game's window with simulated keys and clicks, and learns that a game has ended from
// its history file. Choose brings the window to the front before sending keys, since input goes to
// the window in front. PlayToTheEnd counts the file's CR LF rows before its first click, then
// clicks until that count grows.
void Key(std::initializer_list<WORD> chord) {
  Send(chord);
  Sleep(100);
}

void Choose(HWND game, MenuPlace place) {
  BringToFront(game);
  Key({VK_F10});
  for (int i = 0; i < place.title; ++i) Key({VK_RIGHT});
  Key({VK_RETURN});
  for (int i = 0; i < place.item; ++i) Key({VK_DOWN});
  Key({VK_RETURN});
}

bool PlayToTheEnd(HWND game, const std::filesystem::path& history) {
  const auto rows = [&] { return CrLfLines(FileBytes(history)).size(); };
  const std::size_t before = rows();
  const kn::game::Board design;  // the cells' places
  return WaitFor([&] {
    // The rows are counted again before each click, so clicking stops once the game is recorded.
    for (int cell = 1; cell <= 9 && rows() == before; ++cell) {
      const ui::Rect& b = design.Cell(cell).Bounds();
      ClickClient(game, {b.left + b.width / 2, b.top + b.height / 2});
      Sleep(50);
    }
    return rows() > before;
  });
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

bool AllCrLf(const std::string& bytes) {
  std::size_t lines = 0, feeds = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  // A bare line feed makes the counts differ: "a\r\nb\n" has one pair but two feeds.
  for (char c : bytes) feeds += c == '\n';
  return lines == feeds && bytes.ends_with("\r\n");
}

}  // namespace kn::test
