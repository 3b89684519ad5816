// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QFileDialog>
#include <QString>

namespace kn::ui::qt {

// A file dialog that takes a typed name literally. Qt's own dialog reads double quotes in the
// name field as a list of names ("a" "b"), so that `q "x".ini` was saved as x.ini and
// `it's "q".ini` was not found; a player's name may carry any character the system allows.
class LiteralFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  // The file chosen, once the dialog was accepted.
  QString ChosenFile() const;

 protected:
  void accept() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString TypedName() const;
  // Qt disables the accept button when the names it reads out of a quoted name do not exist;
  // the name itself may well exist.
  void KeepAcceptable(QAbstractButton& button) const;
  // Whether the typed name may be taken: an existing file to open, or a file to save that is
  // new or that the player agrees to replace.
  bool MayTake(const QString& path);

  QString chosen_;
};

}  // namespace kn::ui::qt
