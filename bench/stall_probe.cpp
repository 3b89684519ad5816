// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Probes how long a window's event loop goes without answering: sends _NET_WM_PING to the
// window back to back (the next one as soon as the last came back), the way a window manager
// asks "are you still there", and times each round trip. Qt answers a ping from its event
// loop, so a round trip is as long as the longest thing the GUI thread did meanwhile.
//
//   kn_stall_probe WINDOW_ID
//
// Runs until SIGINT or SIGTERM, then prints "pings N worst_ms W p99_ms P", and after it a
// line "slow AT_S MS" for every round trip longer than a frame (16 ms), AT_S seconds after
// the probe started. The window must list _NET_WM_PING in WM_PROTOCOLS (Qt's windows do).

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> stopping{false};

void Stop(int) {
  stopping = true;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kn_stall_probe WINDOW_ID\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "kn_stall_probe: cannot open display\n");
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  // Qt sends the answer to the root window for whoever watches its structure.
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
  const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");

  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  constexpr double kFrameMs = 16;
  const auto start = Clock::now();
  std::vector<double> round_trips;
  std::vector<std::pair<double, double>> slow;  // when (s), how long (ms)
  std::uint32_t serial = 0;
  while (!stopping) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = ++serial;  // stands in for the timestamp, to match the answer
    message.data.data32[2] = window;
    const auto sent = Clock::now();
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    bool answered = false;
    while (!answered && !stopping) {
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
          xcb_poll_for_event(connection), &std::free);
      if (!event) {
        if (xcb_connection_has_error(connection)) {
          std::fprintf(stderr, "kn_stall_probe: lost the display\n");
          return 1;
        }
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&fd, 1, 100);
        continue;
      }
      if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
      const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
      answered = reply->data.data32[0] == ping && reply->data.data32[1] == serial;
    }
    if (!answered) continue;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    round_trips.push_back(ms);
    if (ms > kFrameMs) slow.emplace_back(std::chrono::duration<double>(sent - start).count(), ms);
  }
  xcb_disconnect(connection);
  if (round_trips.empty()) {
    std::fprintf(stderr, "kn_stall_probe: window %s never answered a ping\n", argv[1]);
    return 1;
  }
  std::printf("pings %zu worst_ms %.1f p99_ms %.1f\n", round_trips.size(),
              *std::max_element(round_trips.begin(), round_trips.end()),
              Percentile(round_trips, 0.99));
  for (const auto& [at, ms] : slow) std::printf("slow %.2f %.1f\n", at, ms);
  return 0;
}
