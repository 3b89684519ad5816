// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the file dialogs list under each filter, in a real Qt file dialog.
#include <gtest/gtest.h>
#include <langinfo.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <cstdio>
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

// Shows the dialog as the game does, types the name into it and presses its accept button, as
// a player does; answers what the game is given.
std::optional<std::string> ChooseByTyping(const FileDialog& dialog, const QString& typed) {
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    typist.stop();
    auto* name = shown->findChild<QLineEdit*>("fileNameEdit");
    name->clear();
    for (const QChar letter : typed) {  // key by key, as typed on a keyboard of any layout
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(name, &press);
      QApplication::sendEvent(name, &release);
    }
    auto* buttons = shown->findChild<QDialogButtonBox*>("buttonBox");
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
    // Whatever the dialog did not accept is cancelled, so that the test never hangs.
    QTimer::singleShot(2000, shown, &QDialog::reject);
  });
  typist.start(20);
  QtDialogHost host;
  const std::optional<std::string> chosen = host.Run(dialog);
  // Qt answers some names relative to the working folder, some whole: the file is what counts.
  if (!chosen) return chosen;
  return std::filesystem::weakly_canonical(*chosen).string();
}

// Names are taken as typed: Qt's dialog would read double quotes as a list of names.
TEST(FileDialogs, NamesAreSavedAndLoadedExactlyAsTyped) {
  TestQtApp<QApplication>();
  test::TestWindow w;
  std::filesystem::create_directory("Save");
  const std::string save = std::filesystem::current_path().string() + "/Save/";
  const std::pair<QString, std::string> names[] = {
      {"q \"x\" 'y'.ini", "q \"x\" 'y'.ini"},
      {"it's \"q\"", "it's \"q\".ini"},
      {"с пробелом.ini", "с пробелом.ini"},
      {"Мои \"лучшие\" игры", "Мои \"лучшие\" игры.ini"},
  };
  for (const auto& [typed, file] : names) {
    SCOPED_TRACE(file);
    EXPECT_EQ(ChooseByTyping(w.form.statsCommands.SD, typed), save + file);
    test::WriteFile("Save/" + file, "x");
    EXPECT_EQ(ChooseByTyping(w.form.statsCommands.OD, QString::fromStdString(file)), save + file);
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
  // The dialogs' sizes and dates, whatever the system's locale (the tests run in C's).
  const QLocale system = QLocale::system();
  EXPECT_EQ(system.formattedDataSize(500).toStdString(), "500 байты");
  EXPECT_EQ(system.formattedDataSize(2048).toStdString(), "2,00 KiB");
  EXPECT_EQ(system.toString(QDate(2026, 12, 16), QLocale::ShortFormat).toStdString(), "16.12.2026");
  char number[8];
  std::snprintf(number, sizeof number, "%.1f", 0.5);
  EXPECT_STREQ(number, "0.5");                  // the C library's numbers stay C's
  EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");  // and its character set the user's
}

}  // namespace
}  // namespace kn::ui::qt
