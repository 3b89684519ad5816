// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the browser: the same start as on the desktop (main.cpp), in the page's means.
// The game folder is /game, which the page keeps in the browser's storage; the installed data
// are /site, the statistics template embedded and the media beside the page on the site.
#include <emscripten/emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/game_folder.h"
#include "app/game_start.h"
#include "files/system_files.h"
#include "media/media_files.h"
#include "ui/web/loop_driver.h"
#include "ui/web/menu_bar.h"
#include "ui/web/page_waits.h"
#include "ui/web/web_boxes.h"
#include "ui/web/web_dialogs.h"
#include "ui/web/web_media.h"
#include "ui/web/web_window.h"

namespace {

namespace fs = std::filesystem;
namespace web = kn::ui::web;

constexpr const char* kGameFolder = "/game";
constexpr const char* kDataFolder = "/site";
constexpr const char* kStatsTemplate = "/site/AutoSave.ini";

EM_JS(void, PageEnded, (), { Module.knPage.ended(); });

// The game folder in the portable layout: a "Save" in the working directory, made with the
// statistics template when missing, as the desktop makes the player's own folder.
void EnterGameFolder() {
  kn::app::PrepareGameFolder(kGameFolder, kStatsTemplate);
  fs::current_path(kGameFolder);
}

// The media lie on the site, not in the page's files: each is made known by an empty file of
// its name, so that the game offers what the site serves; the page plays it from the site.
void MakeMediaKnown() {
  for (const char* name : {kn::media::kCpuWav, kn::media::kClickWav, kn::media::kGongWav,
                           kn::media::kFinalMid, kn::media::kThunderWav, kn::media::kRainWav,
                           kn::media::kGameOverAvi, kn::media::kYouWinAvi}) {
    const fs::path path = fs::path(kDataFolder) / name;
    fs::create_directories(path.parent_path());
    std::ofstream{path};
  }
}

// The desktop's keys that a browser keeps for itself (a new window, closing the tab, quitting)
// become keys a page may have; the menu and the help show them. The help names the game
// folder's place as a player knows it: he sees no /game.
void UsePageKeysAndPlace(kn::app::TForm1& form) {
  form.N2.SetShortCut("F2");
  form.N3.SetShortCut("Alt+X");
  form.filesPlace = "в хранилище браузера для этого сайта";
}

// Everything of a started game, for the page's life: the page calls in after main has returned.
struct Game {
  Game(const kn::app::GameStart& start, web::WebBoxes& boxes)
      : app({clock, random, boxes, dialogs, media}), driver(app.Loop()), form(app) {
    form.FormCreate();
    UsePageKeysAndPlace(form);
    start.TellWhereFilesAreKept(form.StatusBar1);
    form.media.WatchFiles();
    form.media.FilesChanged();  // the site's files do not change while the page is open
    window.emplace(app, form.Form1, true);
    menu.emplace(app, form.Form1);
    // "Выход" has saved; a page does not close itself, so it says so.
    form.Form1.OnClose = [] { PageEnded(); };
    using kn::history::HistoryWindow;
    history.emplace(app, form.historyWindow.FormHistory, HistoryWindow::kMinWidth,
                    HistoryWindow::kMinHeight);
  }

  kn::ui::SystemClock clock;
  kn::ui::MersenneRandom random{kn::app::ClockSeed};
  web::WebDialogHost dialogs;
  web::WebMedia media;
  kn::ui::Application app;
  web::LoopDriver driver;
  kn::app::TForm1 form;
  std::optional<web::WebWindow> window;
  std::optional<web::MenuBar> menu;
  std::optional<web::OpenWhenShown> history;
};

web::WebBoxes boxes;
std::optional<kn::app::GameStart> start;  // holds the game folder for this one game
std::unique_ptr<Game> game;

}  // namespace

int main() {
  web::TellThePageOfWaits();
  EnterGameFolder();
  MakeMediaKnown();
  start.emplace(kStatsTemplate, kDataFolder);
  if (!start->Refusal().empty()) {
    boxes.Show({}, start->Refusal());
    return 1;
  }
  game = std::make_unique<Game>(*start, boxes);
  return 0;
}

// The page is hidden or left: the statistics saved as at a desktop's termination signal, without
// a box; the game goes on if the page comes back.
extern "C" EMSCRIPTEN_KEEPALIVE void kn_page_hidden() {
  if (!game || game->form.Form1.Closed()) return;
  if (const std::string failure = game->form.autoSave.SaveQuietly(); !failure.empty())
    std::fprintf(stderr, "%s\n", failure.c_str());
  kn::stats::os::SavedWhole();
}
