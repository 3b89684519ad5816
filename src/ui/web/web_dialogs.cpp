// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/web_dialogs.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <string>

#include "ui/utf8_path.h"

namespace kn::ui::web {
namespace {

// clang-format off
// The page's dialog, waited for; its answer is kept for TakeTheAnswer. The UTF-8 length of the
// chosen path, or -1 when the player cancelled or the page has no dialogs.
EM_ASYNC_JS(int, AskThePage, (bool save, const char* title, const char* folder,
                              const char* pattern, const char* extension, const char* proposed), {
  Module.knDialogAnswer = Module.knRunFileDialog ? await Module.knRunFileDialog({
    save: save,
    title: UTF8ToString(title),
    folder: UTF8ToString(folder),
    pattern: UTF8ToString(pattern),
    extension: UTF8ToString(extension),
    proposed: UTF8ToString(proposed),
  }) : null;
  return Module.knDialogAnswer === null ? -1 : lengthBytesUTF8(Module.knDialogAnswer);
});
EM_JS(void, TakeTheAnswer, (char* into, int size), {
  stringToUTF8(Module.knDialogAnswer, into, size + 1);
  delete Module.knDialogAnswer;
});
// clang-format on

}  // namespace

std::optional<std::string> WebDialogHost::Run(const FileDialog& dialog) {
  const FileDialog::Settings& settings = dialog.GetSettings();
  // The name proposed is the one chosen last, without the folder it was in.
  const std::string proposed = Utf8FromPath(PathFromUtf8(dialog.FileName()).filename());
  // The files of the first filter, which a desktop's dialog shows first.
  const std::string pattern = settings.filters.empty() ? "*.*" : settings.filters.front().pattern;
  const int size = AskThePage(settings.kind == FileDialog::Kind::kSave, settings.title.c_str(),
                              settings.initial_dir.c_str(), pattern.c_str(),
                              settings.default_ext.c_str(), proposed.c_str());
  if (size < 0) return std::nullopt;
  std::string path(static_cast<std::size_t>(size), '\0');
  TakeTheAnswer(path.data(), size);
  return path;
}

}  // namespace kn::ui::web
