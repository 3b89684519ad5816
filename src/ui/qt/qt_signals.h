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
class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<int(int signal)> handler);
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  std::function<int(int)> handler_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace kn::ui::qt
