// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/page_waits.h"

#include <emscripten/emscripten.h>

namespace kn::ui::web {
namespace {

// Asyncify keeps its data while a call is paused; its sleep callbacks run each time one goes on.
// (Plain functions: the C++ formatter would part an arrow's "=>".)
EM_JS(void, PageTellWaits, (), {
  Module.knPage.paused = function() {
    return Asyncify.currData != null;
  };
  Asyncify.sleepCallbacks.push(function() { Module.knPage.resumed(); });
});

}  // namespace

void TellThePageOfWaits() {
  PageTellWaits();
}

}  // namespace kn::ui::web
