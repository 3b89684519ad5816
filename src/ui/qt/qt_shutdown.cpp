// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_shutdown.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

namespace kn::ui::qt {

ShutdownHooks::ShutdownHooks(QWidget& window, std::function<bool()> close_query)
    : QObject(&window), close_query_(std::move(close_query)) {
  window.installEventFilter(this);
  // A logout asks to save first; the box may be shown only when the session allows it, and
  // a "Нет" there cancels the logout.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, this,
                   [this](QSessionManager& session) {
                     if (session.allowsInteraction() && !close_query_()) session.cancel();
                   });
}

bool ShutdownHooks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
  if (close_query_()) return false;  // the window handles the close as usual
  event->ignore();
  return true;
}

}  // namespace kn::ui::qt
