// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the file dialogs list under each filter, in a real Qt file dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/qt_platform.h"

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

}  // namespace
}  // namespace kn::ui::qt
