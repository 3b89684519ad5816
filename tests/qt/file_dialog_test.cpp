// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the file dialogs list under each filter, in a real Qt file dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <filesystem>

#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_russian.h"

namespace kn::ui::qt {
namespace {

// The names listed, sorted and joined: "B.INI, a.ini".
std::string Listed(const QFileDialog& qdialog) {
  const auto* view = qdialog.findChild<QListView*>("listView");
  QStringList names;
  for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
    names << view->model()->index(row, 0, view->rootIndex()).data().toString();
  names.sort();
  return names.join(", ").toStdString();
}

// The file system model fills in the background: wait until it shows what is expected.
std::string ListedOnceSettled(const QFileDialog& qdialog, const std::string& expected) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Listed(qdialog) != expected && std::chrono::steady_clock::now() < deadline)
    QTest::qWait(20);
  return Listed(qdialog);
}

TEST(FileDialogs, AllFilesListsEveryFileAndIniFilesTheIniFilesOnly) {
  TestQtApp<QApplication>();
  test::TestWindow w;
  for (const char* name : {"Save/a.ini", "Save/B.INI", "Save/notes", "Save/c.txt"})
    test::WriteFile(name, "x");
  for (const FileDialog* dialog : {&w.form.statsCommands.OD, &w.form.statsCommands.SD}) {
    QFileDialog qdialog;
    QtDialogHost::Configure(qdialog, *dialog);
    EXPECT_EQ(ListedOnceSettled(qdialog, "B.INI, a.ini"), "B.INI, a.ini");
    qdialog.selectNameFilter(qdialog.nameFilters().at(1));
    const std::string all = "B.INI, a.ini, c.txt, notes";
    EXPECT_EQ(ListedOnceSettled(qdialog, all), all);
  }
}

std::string Joined(const QStringList& texts) {
  return texts.join(" | ").toStdString();
}

// Qt's own words in the dialogs speak the game's language: the buttons, the labels, and what
// readers hear for the tool buttons.
TEST(FileDialogs, QtsOwnWordsAreRussian) {
  TestQtApp<QApplication>();
  ASSERT_TRUE(LoadQtRussian());
  test::TestWindow w;
  struct Case {
    const FileDialog* dialog;
    const char* buttons;
  };
  for (const Case& c : {Case{&w.form.statsCommands.OD, "&Открыть | Отмена"},
                        Case{&w.form.statsCommands.SD, "&Сохранить | Отмена"}}) {
    QFileDialog qdialog;
    QtDialogHost::Configure(qdialog, *c.dialog);
    // The desktop's own dialog would speak the system's language.
    EXPECT_TRUE(qdialog.testOption(QFileDialog::DontUseNativeDialog));
    QStringList buttons;
    for (QAbstractButton* button : qdialog.findChild<QDialogButtonBox*>("buttonBox")->buttons())
      buttons << button->text();
    EXPECT_EQ(Joined(buttons), c.buttons);
    QStringList labels;
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
      labels << qdialog.findChild<QLabel*>(name)->text();
    EXPECT_EQ(Joined(labels), "Перейти к: | &Имя файла: | Типы файлов:");
    QStringList tools;
    for (const char* name : {"backButton", "toParentButton", "newFolderButton", "listModeButton"})
      tools << qdialog.findChild<QToolButton*>(name)->accessibleName();
    EXPECT_EQ(Joined(tools), "Назад | Родительский каталог | Создать папку | Список");
  }
  QMessageBox question(QMessageBox::Critical, "", "", QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(question.button(QMessageBox::Cancel)->text().toStdString(), "Отмена");
}

}  // namespace
}  // namespace kn::ui::qt
