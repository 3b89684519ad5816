// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

namespace kn::test {

// An interactive shell on a pseudo-terminal of its own, as a terminal window starts one.
class Terminal {
 public:
  Terminal();
  ~Terminal();  // closes the terminal and ends the shell
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Runs a command as the shell's foreground job; answers its process once it runs, or -1.
  pid_t Run(const std::string& command);
  // Reads what the shell and its jobs wrote, so that none of them waits on a full terminal.
  void Drain();
  // What closing the terminal window does: the terminal hangs up.
  void Close();

 private:
  pid_t ChildOfShell() const;

  int master_ = -1;
  pid_t shell_ = -1;
};

}  // namespace kn::test
