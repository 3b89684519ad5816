// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kn::ui::qt {

// Brings the desktop's ways of closing the window to the game: the close button and the
// window manager's close (a close event), and a logout (the session's request to save).
// The window closes only when close_query says so; "Выход" and a window the game closes
// itself go through the same query, which lets them pass.
class ShutdownHooks : public QObject {
 public:
  ShutdownHooks(QWidget& window, std::function<bool()> close_query);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> close_query_;
};

}  // namespace kn::ui::qt
