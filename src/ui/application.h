// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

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
  void SetMainWindow(const Form& window) { main_window_ = &window; }
  void ShowError(const std::string& message) { services_.error_box.Show(MainOwner(), message); }
  bool AskError(const std::string& message) {
    return services_.error_box.Ask(MainOwner(), message);
  }
  // A question belongs to the window that asks it: it keeps that window in front.
  bool Confirm(const Form& asker, const std::string& message) {
    return services_.error_box.Confirm(OwnerOf(asker), message);
  }
  void ShowInfo(const InfoText& info) { services_.error_box.ShowInfo(MainOwner(), info); }

  EventLoop& Loop() { return loop_; }
  const Clock& GetClock() const { return services_.clock; }
  RandomSource& Random() { return services_.random; }
  DialogHost& Dialogs() { return services_.dialogs; }
  MediaBackend& Media() { return services_.media; }
  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { Set(cursor_, cursor); }

 private:
  BoxOwner MainOwner() const { return main_window_ ? OwnerOf(*main_window_) : BoxOwner{}; }

  Services services_;
  const Form* main_window_ = nullptr;
  EventLoop loop_;
  Cursor cursor_ = Cursor::kDefault;
};

}  // namespace kn::ui
