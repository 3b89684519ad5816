// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Requests to a media player that the media thread has not taken up yet merge into one, so
// that a sound overtaken by a newer one on the same player is never played late.
#include "ui/media_requests.h"

#include <gtest/gtest.h>

namespace kn::ui {
namespace {

TEST(MediaRequestsTest, CallsWaitingForOnePlayerMergeAndOnlyTheFirstWakesTheMediaThread) {
  MediaRequests requests;
  EXPECT_TRUE(requests.Add(1, [](MediaRequest& r) {
    r.reopen = true;
    r.path = "old.wav";
  }));
  EXPECT_TRUE(requests.Add(2, [](MediaRequest& r) { r.then = MediaRequest::Then::kStop; }));
  EXPECT_FALSE(requests.Add(1, [](MediaRequest& r) {
    r.path = "new.wav";
    r.then = MediaRequest::Then::kPlay;
  }));

  const std::optional<MediaRequest> first = requests.Take(1);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->reopen);
  EXPECT_EQ(first->path, "new.wav");
  EXPECT_EQ(first->then, MediaRequest::Then::kPlay);
  EXPECT_FALSE(requests.Take(1).has_value());  // taken once only
  EXPECT_EQ(requests.Take(2)->then, MediaRequest::Then::kStop);
  // Once taken, the next call must tell the media thread again.
  EXPECT_TRUE(requests.Add(1, [](MediaRequest& r) { r.then = MediaRequest::Then::kStop; }));
}

}  // namespace
}  // namespace kn::ui
