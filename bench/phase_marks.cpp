// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a Qt program run under callgrind (bench/startup_profile.sh): cuts the
// instruction count into the phases of a start-up and ends the program with its first frame,
// the same way for the game and for the bare window, without a line of either changed.
//   window      from the end of QApplication's constructor to the first Show event of a
//               top-level widget: the window built, its style, palette and fonts
//   show        to the window's first Expose: native windows made and mapped
//   first paint that Expose handled: Qt paints the whole window while handling it
// The program then ends from its event loop's next turn, where the game's own after-frame
// work (first_frame.h) would start. The phases before (loader, QApplication) are cut by
// callgrind's --dump-before/--dump-after.

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class PhaseMarks : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!shown_ && event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      shown_ = true;
      CALLGRIND_DUMP_STATS_AT("window");
    }
    if (!exposed_ && event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      exposed_ = true;
      CALLGRIND_DUMP_STATS_AT("show");
      QTimer::singleShot(0, [] {
        CALLGRIND_DUMP_STATS_AT("first paint");
        _exit(0);
      });
    }
    return false;
  }

 private:
  bool shown_ = false;
  bool exposed_ = false;
};

void InstallMarks() {
  qApp->installEventFilter(new PhaseMarks);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallMarks)
