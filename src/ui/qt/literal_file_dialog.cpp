// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/literal_file_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace kn::ui::qt {

QString LiteralFileDialog::ChosenFile() const {
  return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_;
}

QString LiteralFileDialog::TypedName() const {
  const auto* name_edit = findChild<QLineEdit*>("fileNameEdit");
  return name_edit != nullptr ? name_edit->text() : QString();
}

void LiteralFileDialog::KeepAcceptable(QAbstractButton& button) const {
  if (!button.isEnabled() && TypedName().contains(u'"')) button.setEnabled(true);
}

void LiteralFileDialog::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  // The buttons are made anew with the accept mode: watched from the moment they show.
  if (auto* buttons = findChild<QDialogButtonBox*>("buttonBox"))
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
        button->installEventFilter(this);
        KeepAcceptable(*button);
      }
}

bool LiteralFileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::EnabledChange)
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) KeepAcceptable(*button);
  return QFileDialog::eventFilter(watched, event);
}

void LiteralFileDialog::accept() {
  const QString typed = TypedName();
  // Names without quotes mean the same to Qt as to us; Qt keeps its own handling of them.
  if (!typed.contains(u'"')) return QFileDialog::accept();
  QString path = directory().filePath(typed);  // in the form Qt gives its own names
  if (QFileInfo(path).isDir()) {
    setDirectory(path);
    findChild<QLineEdit*>("fileNameEdit")->clear();
    return;
  }
  if (acceptMode() == AcceptSave && QFileInfo(path).suffix().isEmpty() &&
      !defaultSuffix().isEmpty())
    path += u'.' + defaultSuffix();
  if (!MayTake(path)) return;
  chosen_ = path;
  QDialog::accept();
}

bool LiteralFileDialog::MayTake(const QString& path) {
  const QFileInfo file(path);
  const QString name = u'«' + file.fileName() + u'»';
  if (acceptMode() == AcceptOpen) {
    if (file.exists()) return true;
    QMessageBox::warning(this, windowTitle(), "Файл " + name + " не найден.\nПроверьте имя файла.");
    return false;
  }
  if (!file.exists() || testOption(DontConfirmOverwrite)) return true;
  return QMessageBox::warning(
             this, windowTitle(), "Файл " + name + " уже существует.\nЗаменить его?",
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace kn::ui::qt
