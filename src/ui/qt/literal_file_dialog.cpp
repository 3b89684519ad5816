// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/literal_file_dialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace kn::ui::qt {

QString LiteralFileDialog::ChosenFile() const {
  return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_;
}

void LiteralFileDialog::accept() {
  auto* name_edit = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = name_edit != nullptr ? name_edit->text() : QString();
  // Names without quotes mean the same to Qt as to us; Qt keeps its own handling of them.
  if (!typed.contains(u'"')) return QFileDialog::accept();
  QString path = QFileInfo(directory().absoluteFilePath(typed)).absoluteFilePath();
  if (QFileInfo(path).isDir()) {
    setDirectory(path);
    name_edit->clear();
    return;
  }
  if (acceptMode() == AcceptSave && QFileInfo(path).suffix().isEmpty() && !defaultSuffix().isEmpty())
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
    QMessageBox::warning(this, windowTitle(),
                         "Файл " + name + " не найден.\nПроверьте имя файла.");
    return false;
  }
  if (!file.exists() || testOption(DontConfirmOverwrite)) return true;
  return QMessageBox::warning(this, windowTitle(),
                              "Файл " + name + " уже существует.\nЗаменить его?",
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace kn::ui::qt
