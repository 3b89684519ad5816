// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kn::ui {

// What the window last asked of one player, not yet taken up by the media thread. Requests
// made while the media thread is busy (or still starting) merge into one: a newer file
// replaces an older one still waiting, so a sound that was overtaken is never played late.
struct MediaRequest {
  enum class Then { kNothing, kPlay, kStop };
  std::uint64_t serial = 0;  // of the window's last call merged in
  bool clip = false;
  bool reopen = false;  // open path first (nothing open when it is empty)
  std::string path;
  Then then = Then::kNothing;
};

// The requests waiting, one per player, shared by the window's thread and the media thread.
class MediaRequests {
 public:
  // Merges a call into the player's waiting request; true when none was waiting, so that
  // the media thread must be told.
  template <typename Merge>
  bool Add(int player, Merge merge) {
    std::lock_guard lock(mutex_);
    const auto [it, added] = waiting_.try_emplace(player);
    merge(it->second);
    return added;
  }
  std::optional<MediaRequest> Take(int player) {
    std::lock_guard lock(mutex_);
    auto it = waiting_.find(player);
    if (it == waiting_.end()) return std::nullopt;
    MediaRequest request = std::move(it->second);
    waiting_.erase(it);
    return request;
  }

 private:
  std::mutex mutex_;
  std::map<int, MediaRequest> waiting_;
};

}  // namespace kn::ui
