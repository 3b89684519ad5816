// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "О программе" as the player meets it: a modal box over the window, in the window's colours
// whatever the desktop's, closed by its button, Enter or Escape.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/about.h"
#include "qt_game.h"
#include "ui/qt/design_palette.h"
#include "ui/qt/qt_platform.h"

namespace kn::ui::qt {
namespace {

struct Seen {
  bool shown = false;
  bool modal_over_window = false;
  QString title, text;
  QColor face;
  bool still_open = false;
};

// Shows the about box over a game window; once it is up, looks at it and closes it by `close`.
// A box that stays open is closed here, so that the test fails instead of waiting for ever.
Seen ShowAndClose(const std::function<void(QMessageBox&)>& close) {
  QtGame t;
  QtErrorBox boxes;
  boxes.SetParent(t.window.get());
  Seen seen;
  QTimer::singleShot(0, [&] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.shown = true;
    seen.modal_over_window = box->isModal() && box->parentWidget() == t.window.get();
    seen.title = box->windowTitle();
    seen.text = box->text() + "\n" + box->informativeText();
    seen.face = box->palette().color(QPalette::Window);
    if (const char* dir = std::getenv("KN_SCREENSHOT_DIR"))
      box->grab().save(QString(dir) + "/about.png");
    close(*box);
    seen.still_open = box != nullptr && box->isVisible();
    if (seen.still_open) box->done(0);
  });
  boxes.ShowInfo(app::AboutText());
  return seen;
}

TEST(AboutBox, IsModalOverTheWindowInItsColoursAndShowsTheAbout) {
  const QPalette desktop = QApplication::palette();
  QApplication::setPalette(DarkDesktopPalette());
  const Seen seen = ShowAndClose([](QMessageBox& box) { box.reject(); });
  QApplication::setPalette(desktop);
  ASSERT_TRUE(seen.shown) << "no modal box";
  EXPECT_TRUE(seen.modal_over_window);
  EXPECT_EQ(seen.title, "О программе");
  EXPECT_EQ(seen.face, DesignPalette().color(QPalette::Window)) << "the desktop's palette shows";
  for (const std::string& part : {std::string("Крестики-нолики"),
                                  std::string("Версия ") + app::Version(), std::string("GPL")})
    EXPECT_TRUE(seen.text.contains(QString::fromStdString(part))) << part;
}

TEST(AboutBox, ClosesWithItsButtonEnterOrEscape) {
  const struct {
    const char* way;
    std::function<void(QMessageBox&)> close;
  } ways[] = {
      {"button", [](QMessageBox& box) { box.buttons().front()->click(); }},
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
      {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
  };
  for (const auto& way : ways) {
    const Seen seen = ShowAndClose(way.close);
    ASSERT_TRUE(seen.shown) << way.way;
    EXPECT_FALSE(seen.still_open) << way.way << " does not close the box";
  }
}

}  // namespace
}  // namespace kn::ui::qt
