// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_russian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

namespace kn::ui::qt {
namespace {

// The application object sets the C library's locale from the environment, which fails as a
// whole where no Russian locale is installed: the character set is then taken on its own, and
// the numbers (printf, strtod) stay as they always were in any case.
void SetCLocale() {
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

void UseRussianLocale() {
  // Qt takes the system locale from the environment once, when the application starts. The
  // character set stays the user's: it is pinned first, as LANG is about to change.
  QByteArray ctype = qgetenv("LC_ALL");
  for (const char* source : {"LC_CTYPE", "LANG"})
    if (ctype.isEmpty()) ctype = qgetenv(source);
  qputenv("LC_CTYPE", ctype.isEmpty() ? QByteArray("C.UTF-8") : ctype);
  qunsetenv("LC_ALL");
  for (const char* category :
       {"LANG", "LC_NUMERIC", "LC_TIME", "LC_MEASUREMENT", "LC_MONETARY", "LC_MESSAGES"})
    qputenv(category, "ru_RU.UTF-8");
  qputenv("LANGUAGE", "ru");  // the language list Qt asks before the categories
  // The locale the program keeps, set before the display is opened: X then resolves its name
  // once, not again for each change on the way.
  std::setlocale(LC_ALL, "");
  SetCLocale();
}

bool LoadQtRussian() {
  SetCLocale();  // again, after the application object's own setting
  // Only Qt's base module speaks in the game's windows. The file is mapped, not read.
  static const bool loaded = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    return translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(translator);
  }();
  return loaded;
}

}  // namespace kn::ui::qt
