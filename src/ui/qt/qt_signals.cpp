// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kn::ui::qt {
namespace {

// Every signal that would end the program and may be caught, but those that report a fault of
// the program itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS, SIGTRAP): after a fault
// nothing can be trusted to save.
constexpr int kEndingSignals[] = {SIGTERM,   SIGINT,  SIGHUP, SIGQUIT,  SIGUSR1,
                                  SIGUSR2,   SIGALRM, SIGPWR, SIGXCPU,  SIGXFSZ,
                                  SIGVTALRM, SIGPROF, SIGIO,  SIGSTKFLT};

// The real-time signals end the program too unless caught.
std::vector<int> CaughtSignals() {
  std::vector<int> caught(std::begin(kEndingSignals), std::end(kEndingSignals));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) caught.push_back(signal);
  return caught;
}

int pipe_fds[2] = {-1, -1};  // read end, write end
// What a signal does: the first one starts the ending. A closed terminal sends two hang-ups
// a moment apart (the kernel's and the shell's), so signals that come while the ending saves
// are dropped; once it is over, a signal ends the program at once with the ending's exit
// status. Lock-free, as a signal handler needs it.
constexpr int kRunning = -1;
constexpr int kEnding = -2;
std::atomic<int> state{kRunning};  // or, once the ending is over, its exit status
static_assert(std::atomic<int>::is_always_lock_free);

void RestoreDefaultActions() {
  for (int signal : CaughtSignals()) std::signal(signal, SIG_DFL);
}

extern "C" void OnSignal(int signal) {
  int now = kRunning;
  if (!state.compare_exchange_strong(now, kEnding)) {
    if (now >= 0) ::_exit(now);
    return;
  }
  const int saved_errno = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t ignored = ::write(pipe_fds[1], &number, 1);
  errno = saved_errno;
}

constexpr int kLookAgainMs = 10;

// Closes the boxes, dialogs and menus that run event loops of their own; true when there were
// any.
bool CloseWindowsWithLoopsOfTheirOwn() {
  bool closed = false;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || (!window->isModal() && window->windowType() != Qt::Popup)) continue;
    if (auto* dialog = qobject_cast<QDialog*>(window))
      dialog->reject();
    else
      window->close();
    closed = true;
  }
  return closed;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  if (::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error("no pipe for the termination signals");
  state = kRunning;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_fds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    unsigned char number = 0;
    if (::read(pipe_fds[0], &number, 1) != 1) return;
    received_ = number;
    HandleReceived();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : CaughtSignals()) ::sigaction(signal, &action, nullptr);
  // A reader that went away (a closed pipe) is no reason to end a game.
  std::signal(SIGPIPE, SIG_IGN);
}

void TerminationSignals::SetHandler(std::function<int(int)> handler) {
  handler_ = std::move(handler);
  if (received_ != 0)
    QMetaObject::invokeMethod(
        notifier_.get(), [this] { HandleReceived(); }, Qt::QueuedConnection);
}

void TerminationSignals::HandleReceived() {
  if (received_ == 0) return;
  // Inside a nested loop the code that opened it would go on after the ending, over a closed
  // window: the loop is ended first, and the handler waits for the main loop.
  if (CloseWindowsWithLoopsOfTheirOwn() || QThread::currentThread()->loopLevel() > 1) {
    // Looked at again a moment later, so that a loop no window stands for is never spun.
    QTimer::singleShot(kLookAgainMs, notifier_.get(), [this] { HandleReceived(); });
    return;
  }
  if (!handler_) return;  // SetHandler comes back to it
  state = handler_(std::exchange(received_, 0));
}

TerminationSignals::~TerminationSignals() {
  // After an ending the program is on its way out, through the window's and the media's
  // teardown: a signal then still ends it with the ending's status, not as killed.
  if (state < 0) RestoreDefaultActions();
  notifier_.reset();
  for (int& fd : pipe_fds) {
    ::close(fd);
    fd = -1;
  }
}

}  // namespace kn::ui::qt
