// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on Windows: the same start and the same endings as on Linux (main.cpp), in Windows'
// own means. <windows.h> comes in with the skin's headers and makes ReplaceFile a macro: the
// statistics' ReplaceFile is called only in files that never include it, none of them here.
#include <windows.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/ending.h"
#include "app/form1.h"
#include "app/game_start.h"
#include "app/installed_files.h"
#include "ui/win32/console_output.h"
#include "ui/win32/error_box.h"
#include "ui/win32/file_dialogs.h"
#include "ui/win32/folder_watch.h"
#include "ui/win32/form_window.h"
#include "ui/win32/loop_driver.h"
#include "ui/win32/mci_media.h"
#include "ui/win32/owned_window.h"
#include "ui/win32/shutdown_hooks.h"
#include "ui/win32/wide_text.h"

namespace {

namespace win32 = kn::ui::win32;

// "--help", "--version" and wrong options are answered before any window; the answer goes to
// the console the game was started from, or into a box when there is none.
std::optional<int> AnswerCommandLine(int argc, const wchar_t* const* argv) {
  const std::vector<std::string> arguments = win32::Utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  std::ostringstream out, err;
  const std::optional<int> answered = kn::app::AnswerCommandLine(pointers, out, err);
  if (!answered) return std::nullopt;
  const bool failed = *answered != 0;
  const std::string text = failed ? err.str() : out.str();
  if (!win32::WriteToConsole(failed ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE, text))
    MessageBoxW(nullptr, win32::Wide(text).c_str(), win32::Wide(kn::app::kCaption).c_str(),
                failed ? MB_OK | MB_ICONERROR : MB_OK | MB_ICONINFORMATION);
  return answered;
}

std::filesystem::path ExeFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);  // a path longer than MAX_PATH was cut short
  }
}

// The game from its start to its window's end; gives the exit code.
int Play(win32::ErrorBox& error_box) {
  const kn::app::InstalledFiles installed(ExeFolder());
  const kn::app::GameStart start(installed.StatsTemplate(), installed.DataFolder());
  if (!start.Refusal().empty()) {
    error_box.Show({}, start.Refusal());
    return 1;
  }
  kn::ui::SystemClock clock;
  kn::ui::MersenneRandom random(kn::app::ClockSeed);
  win32::DialogHost dialogs;
  win32::MciMedia media;  // its thread starts with the first file that exists
  kn::ui::Application app({clock, random, error_box, dialogs, media});
  win32::LoopDriver driver(app.Loop());

  kn::app::TForm1 form(app);
  form.FormCreate();
  start.TellWhereFilesAreKept(form.StatusBar1);
  kn::app::Ending ending(app, form.Form1, form.autoSave);

  kn::media::Media& media_logic = form.media;
  media_logic.WatchFiles();  // the watch below tells the changes instead

  win32::FormWindow window(app, form.Form1, &media);
  error_box.SetOwner(window.Handle());
  dialogs.SetOwner(window.Handle());
  // The history window is made when the player first opens it, not before.
  using kn::history::HistoryWindow;
  const win32::OpenWhenShown history_window(app, form.historyWindow.FormHistory,
                                            {HistoryWindow::kMinWidth, HistoryWindow::kMinHeight},
                                            window.Handle());
  error_box.SetWindows([&](const kn::ui::Form& asker) -> HWND {
    if (&asker != &form.historyWindow.FormHistory) return window.Handle();
    return history_window.Window() ? history_window.Window()->Handle() : nullptr;
  });
  // Every ending saves as "Выход" does.
  int status = 0;
  const win32::ShutdownHooks shutdown(
      window.Handle(), [&] { return ending.CloseQuery(); },
      [&] {
        if (const std::string failure = ending.EndQuietly(); !failure.empty()) {
          win32::WriteToConsole(STD_ERROR_HANDLE, failure + "\n");
          status = 1;
        }
      });
  // The first frame first; what it can do without comes after it.
  window.Show();
  UpdateWindow(window.Handle());
  // Windows says when the background sounds and clips change instead of the game looking
  // every 16 ms, so that the idle game sleeps; the menu items follow the files just the same.
  const win32::FolderWatch media_watch(kn::app::WatchedMediaFiles(),
                                       [&] { media_logic.FilesChanged(); });
  media_logic.FilesChanged();
  const int quit = win32::RunMessages();
  return status != 0 ? status : quit;
}

}  // namespace

// The wide entry point: the arguments come in UTF-16 as typed, not in the system's code page.
int wmain(int argc, wchar_t** argv) {
  if (const std::optional<int> answered = AnswerCommandLine(argc, argv)) return *answered;
  win32::ErrorBox error_box;
  try {
    return Play(error_box);
  } catch (const std::exception& failure) {
    // Windows refused what the game needs (a window, a timer): said, not a silent crash. The
    // skin's own words for it are a developer's, so they come after the player's.
    error_box.SetOwner(nullptr);  // the window, if there was one, is gone
    error_box.Show({},
                   std::string("Игра не может работать: Windows отказала ей в окне или таймере (") +
                       failure.what() + ").");
    return 1;
  }
}
