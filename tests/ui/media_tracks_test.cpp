// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's side of a media system on a thread of its own: what goes to the media thread,
// which of its news count, and what the player is told on stderr.
#include "ui/media_tracks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kn::ui {
namespace {

struct Tracks {
  std::set<std::string> files{"a.wav", "b.wav", "clip.avi"};
  std::vector<int> sent;
  std::vector<std::string> faces;  // "show" and "clear", as asked
  std::vector<std::string> lines;
  MediaTracks tracks{{.is_file = [this](const std::string& path) { return files.contains(path); },
                      .send = [this](int id) { sent.push_back(id); },
                      .show_face = [this](const void*) { faces.push_back("show"); },
                      .clear_face = [this](const void*) { faces.push_back("clear"); },
                      .tell = [this](const std::string& line) { lines.push_back(line); }}};
  int player = 0;  // stands for a player's model
  int area = 0;    // stands for a clip's area
};

TEST(MediaTracksTest, AMissingFileIsSkippedInSilenceAndCallsMergeUntilTheMediaThreadTakesThem) {
  Tracks t;
  t.tracks.Open(&t.player, "missing.wav");
  t.tracks.Play(&t.player);
  t.tracks.Stop(&t.player);
  EXPECT_TRUE(t.sent.empty());  // nothing was ever open

  t.tracks.Open(&t.player, "a.wav");
  t.tracks.Play(&t.player);
  t.tracks.Open(&t.player, "b.wav");  // overtakes a.wav before the media thread took it
  ASSERT_EQ(t.sent.size(), 1u);
  EXPECT_EQ(t.tracks.SoundTrack(&t.player), t.sent[0]);
  const std::optional<MediaRequest> request = t.tracks.Take(t.sent[0]);
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->path, "b.wav");
  EXPECT_EQ(request->then, MediaRequest::Then::kNothing);

  // A player that had a file and opens a missing one closes the old one.
  t.tracks.Open(&t.player, "missing.wav");
  ASSERT_EQ(t.sent.size(), 2u);
  EXPECT_TRUE(t.tracks.Take(t.sent[1])->path.empty());
  EXPECT_TRUE(t.lines.empty());
}

TEST(MediaTracksTest, NewsOfARequestThatANewerOneOvertookIsNoNews) {
  Tracks t;
  t.tracks.Open(&t.player, "a.wav");
  const std::uint64_t open_serial = t.tracks.Take(t.sent[0])->serial;
  t.tracks.Play(&t.player);
  const std::uint64_t play_serial = t.tracks.Take(t.sent[1])->serial;
  t.tracks.Heard(t.sent[0], open_serial, MediaStatus::kIdle);
  EXPECT_EQ(t.tracks.StatusOf(&t.player), MediaStatus::kLoading);
  t.tracks.Heard(t.sent[1], play_serial, MediaStatus::kPlaying);
  EXPECT_EQ(t.tracks.StatusOf(&t.player), MediaStatus::kPlaying);
}

TEST(MediaTracksTest, AClipShowsOnceClearsWhenItFailsAndIsClosedWhenItsAreaGoes) {
  Tracks t;
  t.tracks.ShowClip(&t.area, "clip.avi");
  t.tracks.ShowClip(&t.area, "clip.avi");  // the same clip again changes nothing
  ASSERT_EQ(t.sent.size(), 1u);
  const std::optional<MediaRequest> shown = t.tracks.Take(t.sent[0]);
  EXPECT_TRUE(shown->clip);
  EXPECT_EQ(shown->then, MediaRequest::Then::kPlay);
  EXPECT_EQ(t.tracks.ShowingArea(t.sent[0]), &t.area);
  EXPECT_EQ(t.tracks.ClipTrack(&t.area), t.sent[0]);
  EXPECT_EQ(t.tracks.SoundTrack(&t.area), 0);  // an area is no player

  t.tracks.Heard(t.sent[0], shown->serial, MediaStatus::kFailed);
  t.tracks.ClipGone(&t.area);
  const std::optional<MediaRequest> closed = t.tracks.Take(t.sent[1]);
  EXPECT_TRUE(closed->reopen);
  EXPECT_TRUE(closed->path.empty());
  EXPECT_EQ(t.tracks.ShowingArea(t.sent[0]), nullptr);
  EXPECT_EQ(t.tracks.ClipTrack(&t.area), 0);
  // The gone area's face is no longer asked about, even when its last news fails.
  t.tracks.Heard(t.sent[1], closed->serial, MediaStatus::kFailed);
  EXPECT_EQ(t.faces, (std::vector<std::string>{"show", "clear"}));
}

TEST(MediaTracksTest, EachTroubleCostsOneLineAndAMediaSystemThatCannotLoadEndsAllMedia) {
  Tracks t;
  t.tracks.Report("a.wav", "broken");
  t.tracks.Report("a.wav", "broken");
  t.tracks.Report("b.wav", "broken");
  t.tracks.ShowClip(&t.area, "clip.avi");
  t.tracks.Loaded(false, "no module");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"krestiki-noliki: cannot play a.wav: broken",
                                               "krestiki-noliki: cannot play b.wav: broken",
                                               "krestiki-noliki: no sound or video: no module"}));
  EXPECT_EQ(t.faces, (std::vector<std::string>{"show", "clear"}));
  EXPECT_EQ(t.tracks.ClipStatusOf(&t.area), MediaStatus::kIdle);
  t.tracks.Open(&t.player, "a.wav");
  EXPECT_EQ(t.sent.size(), 1u);  // the clip's only
  EXPECT_FALSE(t.tracks.ModuleLoaded());
}

}  // namespace
}  // namespace kn::ui
