// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/web_media.h"

#include <emscripten/emscripten.h>

#include <string_view>

#include "ui/pointer.h"

namespace kn::ui::web {
namespace {

// Passes the game's sounds and clips to the page's script, which knows a player or a clip by its
// name. Files are named to the page by the address MediaUrl makes of the game's path, the same way
// for sounds and clips. A clip is sent with its whole state on each SyncClip, while a player gets
// separate open, play and stop commands.
EM_JS(void, PageMediaOpen, (const char* player, const char* url),
      { Module.knPage.media.open(UTF8ToString(player), UTF8ToString(url)); });
EM_JS(void, PageMediaPlay, (const char* player),
      { Module.knPage.media.play(UTF8ToString(player)); });
EM_JS(void, PageMediaStop, (const char* player),
      { Module.knPage.media.stop(UTF8ToString(player)); });
EM_JS(void, PageClip,
      (int window, const char* name, const char* url, int active, int left, int top, int width,
       int height),
      {
        Module.knPage.window(window).clip(UTF8ToString(name), UTF8ToString(url), !!active, left,
                                          top, width, height);
      });

// The data folder the game looks in (main_web.cpp), which the site serves beside the page.
constexpr std::string_view kDataFolder = "/site/";
constexpr std::string_view kPlayedAsWebm[] = {".mid", ".avi"};

}  // namespace

std::string MediaUrl(const std::string& file_name) {
  std::string url = file_name;
  if (url.starts_with(kDataFolder)) url.erase(0, kDataFolder.size());
  // "/site/a/b.mid" has become "a/b.mid" by now and ends as "a/b.webm". No break is needed, since
  // ".webm" matches neither extension. The match is by exact case, and other names stay as they
  // are.
  for (const std::string_view extension : kPlayedAsWebm)
    if (url.ends_with(extension))
      url.replace(url.size() - extension.size(), extension.size(), ".webm");
  return url;
}

void WebMedia::Open(const MediaPlayer& player) {
  PageMediaOpen(player.Name().c_str(), MediaUrl(player.FileName()).c_str());
}

void WebMedia::Play(const MediaPlayer& player) {
  PageMediaPlay(player.Name().c_str());
}

void WebMedia::Stop(const MediaPlayer& player) {
  PageMediaStop(player.Name().c_str());
}

void SyncClip(int window, const Animate& clip) {
  const Rect& b = clip.Bounds();
  // Only the size is taken from Bounds(); the place comes from WindowOrigin.
  const Point at = WindowOrigin(clip);
  PageClip(window, clip.Name().c_str(), MediaUrl(clip.FileName()).c_str(),
           clip.Active() && clip.Shown(), at.x, at.y, b.width, b.height);
}

}  // namespace kn::ui::web
