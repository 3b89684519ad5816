// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_file_watch.h"

#include <QDir>
#include <QFileInfo>

namespace kn::ui::qt {

FileWatch::FileWatch(const std::vector<std::string>& paths, std::function<void()> changed)
    : base_(QDir::currentPath()), changed_(std::move(changed)) {
  for (const std::string& path : paths)
    targets_ << QFileInfo(QString::fromStdString(path)).absoluteFilePath();
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] {
    Rearm();
    changed_();
  });
  Rearm();
}

QStringList FileWatch::FoldersToWatch() const {
  QStringList folders;
  auto add = [&folders](const QString& folder) {
    if (!folders.contains(folder)) folders << folder;
  };
  for (const QString& target : targets_) {
    QString folder = QFileInfo(target).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).absolutePath())
      folder = QFileInfo(folder).absolutePath();
    const bool inside = folder == base_ || folder.startsWith(base_ + '/');
    for (int up = 0;; ++up) {
      add(folder);
      const QString parent = QFileInfo(folder).absolutePath();
      if (folder == base_ || parent == folder || (!inside && up == 1)) break;
      folder = parent;
    }
  }
  folders.sort();
  return folders;
}

void FileWatch::Rearm() {
  // A folder may appear between looking and watching; look again until the two agree.
  for (int round = 0; round < 8; ++round) {
    const QStringList wanted = FoldersToWatch();
    for (const QString& folder : watcher_.directories())
      if (!wanted.contains(folder)) watcher_.removePath(folder);
    for (const QString& folder : wanted)
      if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (FoldersToWatch() == wanted) return;
  }
}

}  // namespace kn::ui::qt
