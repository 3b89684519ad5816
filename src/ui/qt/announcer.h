// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <deque>

namespace kn::ui::qt {

class Notice;

// Says news to screen readers at once, wherever the focus is. A reader ignores a renamed
// object that has no focus, but speaks a notification in a status bar as it is shown: each
// piece of news is a notification object of its own under this hidden status bar, shown once
// and never renamed, so that a reader that asks for its name later still hears this news and
// not the next. The last few are kept for readers that are slow to ask.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  void Say(const QString& news);
  const std::deque<Notice*>& Notices() const { return notices_; }

 private:
  std::deque<Notice*> notices_;
};

// One piece of news, as a reader finds it under the announcer.
class Notice : public QObject {
 public:
  Notice(const QString& text, Announcer* announcer) : QObject(announcer), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace kn::ui::qt
