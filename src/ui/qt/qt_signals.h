// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace kn::ui::qt {

// The signals that would end the program (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, ...) as
// events of the Qt event loop; SIGPIPE is ignored. The signal handler only writes
// the signal's number into a pipe, which is all it may safely do; the loop reads it and
// calls the handler like any other event. Only the first signal is handled: those that come
// while its handler runs (the ending's save) are dropped, so that none cuts the save short;
// once the handler has returned, a further signal ends the program at once, with the exit
// status the handler answered.
//
// Caught from construction on, so made before the first box can show: a signal then waits
// for the handler, which the game sets once it is up. The handler runs only from the main
// event loop: a box, dialog or menu open has a loop of its own, inside the code that opened
// it, so they are closed first (a dialog as if cancelled) and the handler runs once that code
// has returned.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // What a signal does; answers the exit status. A signal that came before runs it as soon as
  // the main event loop runs.
  void SetHandler(std::function<int(int signal)> handler);

 private:
  // Runs the handler for the signal received, or closes what is in its way and comes back.
  void HandleReceived();

  std::function<int(int)> handler_;
  std::unique_ptr<QSocketNotifier> notifier_;
  int received_ = 0;  // the signal read from the pipe, not handled yet; 0 when none
};

}  // namespace kn::ui::qt
