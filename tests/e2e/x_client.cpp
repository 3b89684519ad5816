// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_client.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace kn::test {
namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

}  // namespace

XClient::XClient() : connection_(xcb_connect(nullptr, nullptr)) {
  if (Connected()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient() {
  xcb_disconnect(connection_);
}

xcb_atom_t XClient::Atom(const char* name) {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<xcb_window_t> XClient::FindWindowOf(pid_t pid, xcb_window_t except) {
  const xcb_atom_t wm_pid = Atom("_NET_WM_PID");
  const auto tree =
      Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
  if (!tree) return std::nullopt;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    if (children[i] == except) continue;
    const auto attributes = Owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const auto property = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, children[i], wm_pid, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (property && xcb_get_property_value_length(property.get()) == 4 &&
        *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) ==
            static_cast<std::uint32_t>(pid))
      return children[i];
  }
  return std::nullopt;
}

std::optional<xcb_window_t> XClient::WaitForWindowOf(pid_t pid, std::chrono::seconds timeout,
                                                     xcb_window_t except) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const std::optional<xcb_window_t> window = FindWindowOf(pid, except)) return window;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::nullopt;
}

std::string XClient::Title(xcb_window_t window) {
  const auto property = Owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 256),
      nullptr));
  if (!property) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
}

xcb_rectangle_t XClient::Geometry(xcb_window_t window) {
  const auto geometry =
      Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  if (!geometry) return {};
  return {geometry->x, geometry->y, geometry->width, geometry->height};
}

void XClient::Click(xcb_window_t window, int x, int y) {
  const auto at = Owned(xcb_translate_coordinates_reply(
      connection_,
      xcb_translate_coordinates(connection_, window, root_, static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y)),
      nullptr));
  if (!at) return;
  xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, at->dst_x,
                      at->dst_y, 0);
  xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(connection_);
}

xcb_keycode_t XClient::KeycodeOf(xcb_keysym_t key) {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const auto mapping = Owned(xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
  if (!mapping) return 0;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  const int per_code = mapping->keysyms_per_keycode;
  for (int code = 0; code < count; ++code)
    for (int column = 0; column < per_code; ++column)
      if (keysyms[code * per_code + column] == key)
        return static_cast<xcb_keycode_t>(setup->min_keycode + code);
  return 0;
}

void XClient::PressWithControl(xcb_keysym_t key) {
  constexpr xcb_keysym_t kControlL = 0xffe3;
  const xcb_keycode_t control = KeycodeOf(kControlL);
  const xcb_keycode_t pressed = KeycodeOf(key);
  for (const auto& [type, code] : {std::pair{XCB_KEY_PRESS, control},
                                   {XCB_KEY_PRESS, pressed},
                                   {XCB_KEY_RELEASE, pressed},
                                   {XCB_KEY_RELEASE, control}})
    xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(connection_);
}

void XClient::SendDeleteWindow(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

}  // namespace kn::test
