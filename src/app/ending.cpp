// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ending.h"

#include <exception>
#include <utility>

#include "files/system_files.h"

namespace kn::app {

bool Ending::CloseQuery() {
  if (form_.Closed()) return true;  // "Выход" has saved already
  try {
    autosave_.Save();
    stats::os::SavedWhole();
    return true;
  } catch (const std::exception& error) {
    // A logout asks once for the session and closes the window right after: the answer
    // holds for that one close, never for a later one.
    if (std::exchange(without_saving_agreed_, false)) return true;
    without_saving_agreed_ =
        app_.AskError(std::string(error.what()) + "\n\nЗакрыть игру без сохранения статистики?");
    return without_saving_agreed_;
  }
}

std::string Ending::EndQuietly() {
  if (form_.Closed()) return {};
  std::string failure;
  try {
    autosave_.Save();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  stats::os::SavedWhole();
  form_.Close();
  return failure;
}

}  // namespace kn::app
