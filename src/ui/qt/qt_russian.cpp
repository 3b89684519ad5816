// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_russian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kn::ui::qt {

bool LoadQtRussian() {
  // Only Qt's base module speaks in the game's windows. The file is mapped, not read.
  static const bool loaded = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    return translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(translator);
  }();
  return loaded;
}

}  // namespace kn::ui::qt
