// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace kn::ui::qt {

// Calls `changed` whenever any of the given files may have appeared, vanished or been
// replaced, without polling (inotify on Linux). For each file it watches the folders of its
// path that exist, from the working folder down to the deepest one, and follows as folders
// come and go: a new folder shows in the one above it, and so does a renamed one, which the
// folder itself does not report. Relative paths are taken from the working folder at
// construction; for a file outside it the deepest existing folder and its parent are watched.
class FileWatch {
 public:
  FileWatch(const std::vector<std::string>& paths, std::function<void()> changed);

  // The folders watched now.
  QStringList Folders() const { return watcher_.directories(); }

 private:
  QStringList FoldersToWatch() const;
  void Rearm();

  QString base_;
  QStringList targets_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
};

}  // namespace kn::ui::qt
