// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace kn::ui::qt {

void IntroduceToDesktop(const char* desktop_id) {
  QCoreApplication::setApplicationName("krestiki-noliki");
  QGuiApplication::setDesktopFileName(desktop_id);
}

void ShowDesktopIcon() {
  // Every size the icon was drawn at, so that no size is scaled from another.
  QIcon icon;
  for (QDirIterator it(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();)
    icon.addFile(it.next());
  QApplication::setWindowIcon(icon);
}

}  // namespace kn::ui::qt
