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
  void ShowError(const std::string& message) { services_.error_box.Show(message); }
  bool AskError(const std::string& message) { return services_.error_box.Ask(message); }
  bool Confirm(const std::string& message) { return services_.error_box.Confirm(message); }
  void ShowInfo(const InfoText& info) { services_.error_box.ShowInfo(info); }

  EventLoop& Loop() { return loop_; }
  const Clock& GetClock() const { return services_.clock; }
  RandomSource& Random() { return services_.random; }
  DialogHost& Dialogs() { return services_.dialogs; }
  MediaBackend& Media() { return services_.media; }
  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { Set(cursor_, cursor); }

 private:
  Services services_;
  EventLoop loop_;
  Cursor cursor_ = Cursor::kDefault;
};

}  // namespace kn::ui
