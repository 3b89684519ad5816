// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt 6 program with the game's window furniture costs: a main window with a
// menu bar and a status bar, the same client size as the game at start. Start-up and idle
// figures of the game are judged against this.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Пустое окно");
  for (const char* title : {"Файл", "Вид", "Справка"}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    menu->addAction("Первый");
    menu->addAction("Второй");
    menu->addSeparator();
    menu->addAction("Третий");
  }
  window.setCentralWidget(new QLabel("Пусто"));
  window.statusBar()->showMessage("Готово");
  window.setFixedSize(283, 376);
  window.show();
  return QApplication::exec();
}
