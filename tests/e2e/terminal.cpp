// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace kn::test {

using namespace std::chrono_literals;

// Starts bash on a fresh pseudo-terminal and drives it through the master end, the only end the
// parent keeps. Run types a line there, then polls /proc through ChildOfShell for the process it
// started, draining output between looks. A failed openpty leaves master_ and shell_ at -1, values
// the other methods have to tolerate.
Terminal::Terminal() {
  int slave = -1;
  if (::openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) return;
  shell_ = ::fork();
  if (shell_ == 0) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    for (int fd : {0, 1, 2}) ::dup2(slave, fd);
    ::close(slave);
    ::close(master_);
    ::execl("/bin/bash", "bash", "--norc", "--noprofile", "-i", nullptr);
    ::_exit(127);
  }
  ::close(slave);
  ::fcntl(master_, F_SETFL, O_NONBLOCK);
}

Terminal::~Terminal() {
  Close();
  // After a failed fork shell_ is -1, and kill(-1) would signal every process this user may
  // signal, so only a real pid gets through.
  if (shell_ > 0) {
    ::kill(shell_, SIGKILL);
    ::waitpid(shell_, nullptr, 0);
  }
}

pid_t Terminal::Run(const std::string& command) {
  const std::string line = command + "\n";
  if (::write(master_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return -1;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    Drain();
    if (const pid_t child = ChildOfShell(); child > 0) return child;
    std::this_thread::sleep_for(20ms);
  }
  return -1;
}

void Terminal::Drain() {
  char bytes[4096];
  // The master is non-blocking, so read gives -1 once nothing is waiting; on a blocking one the
  // loop would hang here.
  while (master_ >= 0 && ::read(master_, bytes, sizeof bytes) > 0) {
  }
}

void Terminal::Close() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

// The one process the shell started, found by its parent in /proc.
pid_t Terminal::ChildOfShell() const {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    const std::string text((std::istreambuf_iterator<char>(stat)),
                           std::istreambuf_iterator<char>());
    // The name may itself hold brackets, so the fields start after the last one: "7 (a) b) S 5"
    // gives state S and parent 5.
    const std::size_t after_name = text.rfind(')');
    if (after_name == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(text.c_str() + after_name + 1, " %c %d", &state, &parent) == 2 &&
        parent == shell_)
      return std::stoi(pid);
  }
  return -1;
}

}  // namespace kn::test
