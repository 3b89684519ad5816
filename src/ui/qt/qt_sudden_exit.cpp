// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_sudden_exit.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace kn::ui::qt {
namespace {

std::function<void()> save;
bool armed = false;
// Qt's Wayland platform reports the loss on two threads at once, and the second one exits the
// program as soon as its report returns: it must wait here until the first has saved.
std::mutex saving;
QtMessageHandler qt_handler = nullptr;

void SaveOnce() {
  const std::lock_guard lock(saving);
  if (std::exchange(armed, false)) save();
}

// The words Qt's X11 and Wayland platforms report a lost connection with, right before exiting.
bool ReportsLostDisplay(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection"));
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && ReportsLostDisplay(message)) SaveOnce();
  if (qt_handler != nullptr) qt_handler(type, context, message);
}

}  // namespace

SaveOnSuddenExit::SaveOnSuddenExit(std::function<void()> on_exit) {
  const std::lock_guard lock(saving);
  save = std::move(on_exit);
  armed = true;
  qt_handler = qInstallMessageHandler(OnQtMessage);
  // Xlib reports a broken connection on its own and calls exit(); so may a library one day.
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(SaveOnce); });
}

SaveOnSuddenExit::~SaveOnSuddenExit() {
  {
    const std::lock_guard lock(saving);
    armed = false;
  }
  qInstallMessageHandler(qt_handler);
  qt_handler = nullptr;
}

}  // namespace kn::ui::qt
