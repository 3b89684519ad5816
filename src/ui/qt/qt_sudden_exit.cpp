// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_sudden_exit.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace kn::ui::qt {
namespace {

std::function<void()> save;
std::atomic<bool> armed{false};
QtMessageHandler qt_handler = nullptr;

void SaveOnce() {
  if (armed.exchange(false)) save();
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
  save = std::move(on_exit);
  armed = true;
  qt_handler = qInstallMessageHandler(OnQtMessage);
  // Xlib reports a broken connection on its own and calls exit(); so may a library one day.
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(SaveOnce); });
}

SaveOnSuddenExit::~SaveOnSuddenExit() {
  armed = false;
  qInstallMessageHandler(qt_handler);
  qt_handler = nullptr;
}

}  // namespace kn::ui::qt
