// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/web_boxes.h"

#include <emscripten/emscripten.h>

namespace kn::ui::web {
namespace {

// kind: 0 an error, 1 an error's question, 2 a question, 3 information; true for "Да".
EM_ASYNC_JS(int, PageBox, (int kind, const char* caption, const char* heading, const char* text), {
  return await Module.knPage.box(kind, UTF8ToString(caption), UTF8ToString(heading),
                                 UTF8ToString(text))
             ? 1
             : 0;
});

constexpr const char* kCaption = "Крестики-нолики";

}  // namespace

// The page's answer is dropped, yet the call comes back only once the awaited dialog has settled.
// The C++ stack is suspended meanwhile, so message stays alive for as long as the page works.
void WebBoxes::Show(const BoxOwner&, const std::string& message) {
  PageBox(0, kCaption, "", message.c_str());
}

bool WebBoxes::Ask(const BoxOwner&, const std::string& message) {
  return PageBox(1, kCaption, "", message.c_str()) != 0;
}

bool WebBoxes::Confirm(const BoxOwner&, const std::string& message) {
  return PageBox(2, kCaption, "", message.c_str()) != 0;
}

void WebBoxes::ShowInfo(const BoxOwner&, const InfoText& info) {
  std::string text;
  for (const std::string& paragraph : info.paragraphs) {
    // The line break goes before a paragraph, and only once there is text to part it from: {"a",
    // "b"} gives "a\nb" with no break at the end, and an empty first paragraph adds no blank line.
    if (!text.empty()) text += '\n';
    text += paragraph;
  }
  PageBox(3, info.caption.c_str(), info.heading.c_str(), text.c_str());
}

}  // namespace kn::ui::web
