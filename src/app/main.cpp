// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/ending.h"
#include "app/form1.h"
#include "app/game_start.h"
#include "app/installed_files.h"
#include "media/media_pack.h"
#include "ui/qt/design_look.h"
#include "ui/qt/first_frame.h"
#include "ui/qt/first_press.h"
#include "ui/qt/qt_desktop.h"
#include "ui/qt/qt_file_watch.h"
#include "ui/qt/qt_form_window.h"
#include "ui/qt/qt_media.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_russian.h"
#include "ui/qt/qt_shutdown.h"
#include "ui/qt/qt_signals.h"
#include "ui/qt/qt_sudden_exit.h"
#include "ui/qt/qt_window.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they need no display.
  if (const std::optional<int> answered =
          kn::app::AnswerCommandLine({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
    return *answered;
  kn::ui::qt::IgnoreDesktopLook();
  kn::ui::qt::UseRussianLocale();
  QApplication qt_app(argc, argv);
  // Before any box: a signal while one is open ends the game as the game ends, never by the
  // signal's default (a refused start with its status, a started one saved).
  kn::ui::qt::TerminationSignals termination;
  kn::ui::qt::IntroduceToDesktop(KN_DESKTOP_ID);
  kn::ui::qt::LoadQtRussian();
  kn::ui::qt::UseDesignLook();
  kn::ui::qt::QtErrorBox error_box;
  const kn::app::InstalledFiles installed(QCoreApplication::applicationDirPath().toStdString());
  const kn::app::GameStart start(installed.StatsTemplate(), installed.DataFolder());
  if (!start.Refusal().empty()) {
    error_box.Show({}, start.Refusal());
    return 1;
  }
  kn::ui::SystemClock clock;
  kn::ui::MersenneRandom random(kn::app::ClockSeed);
  kn::ui::qt::QtDialogHost dialogs;
  kn::ui::qt::QtMediaBackend media(QString::fromStdString(installed.MediaModule().string()));
  kn::ui::Application app({clock, random, error_box, dialogs, media});

  kn::app::TForm1 form(app);
  form.FormCreate();
  start.TellWhereFilesAreKept(form.StatusBar1);
  kn::app::Ending ending(app, form.Form1, form.autoSave);

  // The watch over the background and video files would wake the program every 16 ms to
  // look at four files. Here the file system says when they change instead, so the idle
  // game sleeps; the menu items follow the files just the same. They are set now; the watch
  // starts after the first frame and looks once more, so that nothing in between goes unseen.
  kn::media::Media& media_logic = form.media;
  media_logic.WatchFiles();
  const auto look_at_media = [&] { media_logic.FilesChanged(); };
  look_at_media();
  std::optional<kn::ui::qt::FileWatch> media_watch;

  kn::ui::qt::QtWindow window(app, form.Form1, &media);
  error_box.SetParent(&window);
  dialogs.SetParent(&window);
  // The history window is made when the player first opens it, not before.
  using kn::history::HistoryWindow;
  const kn::ui::qt::OpenWhenShown history_window(app, form.historyWindow.FormHistory,
                                                 HistoryWindow::kMinWidth,
                                                 HistoryWindow::kMinHeight, &window);
  error_box.SetWindows([&](const kn::ui::Form& asker) -> QWidget* {
    if (&asker == &form.historyWindow.FormHistory) return history_window.Window();
    return &window;
  });
  // Every ending saves as "Выход" does; the hooks belong to the window.
  new kn::ui::qt::ShutdownHooks(window, [&] { return ending.CloseQuery(); });
  termination.SetHandler([&](int) {
    const std::string failure = ending.EndQuietly();
    if (!failure.empty()) qWarning("%s", failure.c_str());
    const int status = failure.empty() ? 0 : 1;
    QCoreApplication::exit(status);
    return status;
  });
  // A lost display ends the program from inside Qt: the statistics are saved on the way out.
  const kn::ui::qt::SaveOnSuddenExit sudden_exit([&] {
    if (const std::string failure = form.autoSave.SaveQuietly(); !failure.empty())
      std::cerr << failure << '\n';
  });
  kn::ui::qt::QtLoopDriver driver(app.Loop());
  window.show();
  // What the first frame can do without comes after it: the window's icon and the media watch.
  kn::ui::qt::AfterFirstFrame(window.windowHandle(), [&] {
    kn::ui::qt::ShowDesktopIcon();
    media_watch.emplace(kn::app::WatchedMediaFiles(), look_at_media);
    look_at_media();
  });
  // The media system holds some 18 MiB and takes tens of milliseconds to start on its thread
  // (a few hundred while GStreamer builds its registry anew, after its plugins change). No
  // sound comes before the player acts, and the first one a press or a computer's turn
  // (250 ms) after that: so it starts at the first press, in time, and a game left waiting
  // stays small. A sound asked for before it is ready starts it as well (qt_media.h).
  kn::ui::qt::OnFirstPress([&] {
    if (kn::media::AnyMediaFile()) media.Preload();
  });
  return QApplication::exec();
}
