// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/component.h"
#include "ui/error.h"
#include "ui/file_dialog.h"
#include "ui/media.h"
#include "ui/random.h"
#include "ui/timer.h"

namespace kn::ui {

enum class Cursor { kDefault, kHourGlass };

// The platform services the game is written against: the event loop and its clock, the
// shared random generator, the error box, dialogs, media and the application-wide cursor.
class Application : public Component, public Dispatcher {
 public:
  struct Services {
    Clock& clock;
    RandomSource& random;
    ErrorBox& error_box;
    DialogHost& dialogs;
    MediaBackend& media;
  };
  explicit Application(const Services& services);

  // Runs a handler; an error it throws goes to the error box and the program goes on.
  void Dispatch(const std::function<void()>& handler) override;
  // The window that the dispatcher's errors and the boxes below come from.
  void SetMainWindow(Form& window);
  // Another window of the game, which the boxes below block as they block the main one.
  void AddWindow(Form& window) { windows_.push_back(&window); }
  // Each box and dialog blocks every window of the game for as long as it is open.
  void ShowError(const std::string& message);
  bool AskError(const std::string& message);
  // A question belongs to the window that asks it: it keeps that window in front.
  bool Confirm(const Form& asker, const std::string& message);
  void ShowInfo(const InfoText& info);

  EventLoop& Loop() { return loop_; }
  const Clock& GetClock() const { return services_.clock; }
  RandomSource& Random() { return services_.random; }
  DialogHost& Dialogs() { return dialogs_; }
  MediaBackend& Media() { return services_.media; }
  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { Set(cursor_, cursor); }

 private:
  // The skin's dialogs, run while they block the game's windows.
  class BlockingDialogs : public DialogHost {
   public:
    explicit BlockingDialogs(Application& app) : app_(app) {}
    std::optional<std::string> Run(const FileDialog& dialog) override;

   private:
    Application& app_;
  };

  BoxOwner MainOwner() const { return main_window_ ? OwnerOf(*main_window_) : BoxOwner{}; }

  Services services_;
  BlockingDialogs dialogs_{*this};
  const Form* main_window_ = nullptr;
  std::vector<Form*> windows_;
  EventLoop loop_;
  Cursor cursor_ = Cursor::kDefault;
};

}  // namespace kn::ui
