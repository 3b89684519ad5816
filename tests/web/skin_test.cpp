// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "media/media_files.h"
#include "ui/web/key_map.h"
#include "ui/web/web_media.h"

namespace kn::ui::web {
namespace {

// The page names a key by its place (KeyboardEvent.code), whatever the layout: a Russian one
// gives the same codes.
TEST(KeyMap, EachKeyOfThePageIsTheModelsKey) {
  const struct {
    const char* code;
    KeyPress expected;
  } cases[] = {
      {"Digit0", {Key::kDigit, 0}},
      {"Digit9", {Key::kDigit, 9}},
      {"Numpad1", {Key::kKeypadDigit, 1}},
      {"Numpad9", {Key::kKeypadDigit, 9}},
      {"KeyA", {Key::kLetter, 'A'}},
      {"KeyX", {Key::kLetter, 'X'}},
      {"F1", {Key::kFunction, 1}},
      {"F10", {Key::kFunction, 10}},
      {"F24", {Key::kFunction, 24}},
      {"ArrowUp", {Key::kUp}},
      {"ArrowDown", {Key::kDown}},
      {"ArrowLeft", {Key::kLeft}},
      {"ArrowRight", {Key::kRight}},
      {"Space", {Key::kSpace}},
      {"Enter", {Key::kEnter}},
      {"NumpadEnter", {Key::kEnter}},
      {"Tab", {Key::kTab}},
      {"Escape", {Key::kEscape}},
      // What the game has no use for, and names that only look like the game's keys.
      {"NumpadAdd", {Key::kOther}},
      {"F25", {Key::kOther}},
      {"F0", {Key::kOther}},
      {"Digit", {Key::kOther}},
      {"Digit10", {Key::kOther}},
      {"KeyAB", {Key::kOther}},
      {"Keya", {Key::kOther}},
      {"Numpad1x", {Key::kOther}},
      {"", {Key::kOther}},
      {"ShiftLeft", {Key::kOther}},
  };
  for (const auto& c : cases) {
    const KeyPress press = KeyOf(c.code, kNoModifier, false);
    EXPECT_TRUE(press.SameChord(c.expected))
        << c.code << " gave key " << static_cast<int>(press.key) << " number " << press.number;
  }
}

TEST(KeyMap, ModifiersAndTheRepeatComeAsTheyAre) {
  const KeyPress save_as = KeyOf("KeyS", kCtrl | kShift, false);
  EXPECT_TRUE(save_as.SameChord(Letter('S', kCtrl | kShift)));
  EXPECT_FALSE(save_as.repeat);
  EXPECT_TRUE(KeyOf("Space", kNoModifier, true).repeat);
  EXPECT_EQ(KeyOf("KeyX", kAlt, false).modifiers, kAlt);
}

// The site serves the data folder's files beside the page; browsers play no MIDI nor AVI, so the
// pack has the music and the clips as WebM.
TEST(MediaUrl, TheSitesFileForEachFileTheGameNames) {
  const struct {
    std::string file;
    const char* url;
  } cases[] = {
      {std::string("/site/") + media::kCpuWav, "Data base/Sound/Cpu.wav"},
      {std::string("/site/") + media::kThunderWav, "Data base/Sound/Фон/Гром.wav"},
      {std::string("/site/") + media::kFinalMid, "Data base/Sound/Final.webm"},
      {std::string("/site/") + media::kYouWinAvi, "Data base/Video/YouWin.webm"},
      // A player's own file in the game folder is not on the site: its name stays, and the page
      // finds nothing there, which the game takes as it takes a file that cannot be played.
      {"Data base/Sound/Click.wav", "Data base/Sound/Click.wav"},
      {"/site/Data base/Sound/Final.midi", "Data base/Sound/Final.midi"},
  };
  for (const auto& c : cases) EXPECT_EQ(MediaUrl(c.file), c.url) << c.file;
}

}  // namespace
}  // namespace kn::ui::web
