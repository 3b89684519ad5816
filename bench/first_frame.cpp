// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program under the current X display and reports, in ms from just before fork():
//   map_ms    when its first top-level window is mapped (MapNotify on the root window),
//   frame_ms  when the program first draws into one of its top-level windows (the first
//             DAMAGE report on it: the first frame that reaches the screen),
// then waits a settle time and reads its peak resident memory (VmHWM) before ending it.
//
//   kn_first_frame [--settle MS] [--timeout MS] [--hold] PROGRAM [ARG...]
//
// Prints "map_ms frame_ms vmhwm_kb". With --hold it prints "pid map_ms frame_ms" as soon
// as the frame is seen and then waits for the program to end (someone else measures and
// ends it). Without the damage library the frame falls back to the window's first Expose.

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The few damage calls used, declared here so that no damage development package is needed.
struct DamageLib {
  using QueryExtension = Bool (*)(Display*, int*, int*);
  using QueryVersion = Status (*)(Display*, int*, int*);
  using Create = XID (*)(Display*, Drawable, int);
  static constexpr int kReportNonEmpty = 3;
  static constexpr int kNotify = 0;

  Create create = nullptr;
  int event_base = -1;

  bool Load(Display* dpy) {
    void* lib = dlopen("libXdamage.so.1", RTLD_NOW);
    if (!lib) return false;
    auto query = reinterpret_cast<QueryExtension>(dlsym(lib, "XDamageQueryExtension"));
    auto version = reinterpret_cast<QueryVersion>(dlsym(lib, "XDamageQueryVersion"));
    create = reinterpret_cast<Create>(dlsym(lib, "XDamageCreate"));
    int error_base = 0, major = 0, minor = 0;
    // The server takes damage requests only after the version has been agreed.
    return query && version && create && query(dpy, &event_base, &error_base) &&
           version(dpy, &major, &minor);
  }
};

// Windows may vanish between their creation and our requests about them; that is no error.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Ends the program politely, then firmly.
void End(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

int Usage() {
  std::fprintf(stderr,
               "usage: kn_first_frame [--settle MS] [--timeout MS] [--hold] PROGRAM [ARG...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int settle_ms = 1000, timeout_ms = 20000;
  bool hold = false;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    if (std::strcmp(argv[arg], "--hold") == 0) {
      hold = true;
    } else if (std::strcmp(argv[arg], "--settle") == 0 && arg + 1 < argc) {
      settle_ms = std::atoi(argv[++arg]);
    } else if (std::strcmp(argv[arg], "--timeout") == 0 && arg + 1 < argc) {
      timeout_ms = std::atoi(argv[++arg]);
    } else {
      return Usage();
    }
  }
  if (arg >= argc) return Usage();

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "kn_first_frame: cannot open display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  DamageLib damage;
  const bool have_damage = damage.Load(dpy);
  if (!have_damage) std::fprintf(stderr, "kn_first_frame: no DAMAGE, timing the first Expose\n");
  XSync(dpy, False);

  const auto start = Clock::now();
  const auto since_start = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    close(ConnectionNumber(dpy));
    execvp(argv[arg], argv + arg);
    std::perror("kn_first_frame: exec");
    _exit(127);
  }

  std::set<Window> tops;
  double map_ms = -1, frame_ms = -1;
  pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
  while (frame_ms < 0) {
    while (XPending(dpy) > 0 && frame_ms < 0) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == CreateNotify && ev.xcreatewindow.parent == root &&
          !ev.xcreatewindow.override_redirect) {
        const Window w = ev.xcreatewindow.window;
        tops.insert(w);
        XSelectInput(dpy, w, ExposureMask);
        if (have_damage) damage.create(dpy, w, DamageLib::kReportNonEmpty);
        XFlush(dpy);
      } else if (ev.type == MapNotify && tops.count(ev.xmap.window) && map_ms < 0) {
        map_ms = since_start();
      } else if (have_damage && ev.type == damage.event_base + DamageLib::kNotify &&
                 tops.count(ev.xany.window)) {
        frame_ms = since_start();
      } else if (!have_damage && ev.type == Expose && tops.count(ev.xexpose.window)) {
        frame_ms = since_start();
      }
    }
    if (frame_ms >= 0) break;
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "kn_first_frame: %s ended before showing a window\n", argv[arg]);
      return 1;
    }
    if (since_start() > timeout_ms) {
      std::fprintf(stderr, "kn_first_frame: no frame from %s within %d ms\n", argv[arg],
                   timeout_ms);
      End(pid);
      return 1;
    }
    poll(&fd, 1, 50);
  }
  // Our damage watch must not cost the server anything while the program settles.
  XCloseDisplay(dpy);

  if (hold) {
    std::printf("%d %.1f %.1f\n", static_cast<int>(pid), map_ms, frame_ms);
    std::fflush(stdout);
    waitpid(pid, nullptr, 0);
    return 0;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
  const long hwm_kb = PeakRssKb(pid);
  End(pid);
  std::printf("%.1f %.1f %ld\n", map_ms, frame_ms, hwm_kb);
  return 0;
}
