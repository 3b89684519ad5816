// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "ui/error.h"

class QPushButton;
class QTextBrowser;

namespace kn::ui::qt {

// An information box ("О программе"): the game's icon, the heading and the paragraphs, and
// "Закрыть". The text is a read-only text that the keyboard walks line by line, and the box's
// description, which a screen reader reads out as the box opens.
class InfoBox : public QDialog {
 public:
  InfoBox(const InfoText& info, QWidget* parent);
  QString Text() const;
  QTextBrowser* TextView() const { return text_; }
  QPushButton* CloseButton() const { return close_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* text_;
  QPushButton* close_;
};

}  // namespace kn::ui::qt
