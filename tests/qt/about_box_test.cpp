// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "О программе" as the player meets it: a modal box over the window, in the window's colours
// whatever the desktop's, its text one a reader can walk line by line, closed by its button,
// Enter or Escape, from the text as well.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/about.h"
#include "qt_game.h"
#include "ui/qt/design_palette.h"
#include "ui/qt/info_box.h"
#include "ui/qt/qt_platform.h"

namespace kn::ui::qt {
namespace {

struct Seen {
  bool shown = false;
  bool modal_over_window = false;
  QString title, text;
  QColor face;
  bool text_takes_keyboard_caret = false;
  bool still_open = false;
};

// Shows the about box over a game window; once it is up, looks at it and closes it by `close`.
// A box that stays open is closed here, so that the test fails instead of waiting for ever.
Seen ShowAndClose(const std::function<void(InfoBox&)>& close) {
  QtGame t;
  QtErrorBox boxes;
  boxes.SetParent(t.window.get());
  Seen seen;
  QTimer::singleShot(0, [&] {
    QPointer<InfoBox> box = dynamic_cast<InfoBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.shown = true;
    seen.modal_over_window = box->isModal() && box->parentWidget() == t.window.get();
    seen.title = box->windowTitle();
    seen.text = box->Text();
    seen.face = box->palette().color(QPalette::Window);
    seen.text_takes_keyboard_caret =
        box->TextView()->focusPolicy() != Qt::NoFocus &&
        box->TextView()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard) &&
        box->accessibleDescription() == seen.text;
    if (const char* dir = std::getenv("KN_SCREENSHOT_DIR"))
      box->grab().save(QString(dir) + "/about.png");
    close(*box);
    seen.still_open = box != nullptr && box->isVisible();
    if (seen.still_open) box->done(0);
  });
  boxes.ShowInfo({}, app::AboutText(std::filesystem::current_path()));
  return seen;
}

TEST(AboutBox, IsModalOverTheWindowInItsColoursAndShowsTheAbout) {
  const QPalette desktop = QApplication::palette();
  QApplication::setPalette(DarkDesktopPalette());
  const Seen seen = ShowAndClose([](InfoBox& box) { box.reject(); });
  QApplication::setPalette(desktop);
  ASSERT_TRUE(seen.shown) << "no modal box";
  EXPECT_TRUE(seen.modal_over_window);
  EXPECT_EQ(seen.title, "О программе");
  EXPECT_EQ(seen.face, DesignPalette().color(QPalette::Window)) << "the desktop's palette shows";
  EXPECT_TRUE(seen.text_takes_keyboard_caret) << "a reader can neither walk nor hear the text";
  for (const std::string& part : {std::string("Крестики-нолики"),
                                  std::string("Версия ") + app::Version(), std::string("GPL")})
    EXPECT_TRUE(seen.text.contains(QString::fromStdString(part))) << part;
}

TEST(AboutBox, ClosesWithItsButtonEnterOrEscape) {
  const struct {
    const char* way;
    std::function<void(InfoBox&)> close;
  } ways[] = {
      {"button", [](InfoBox& box) { box.CloseButton()->click(); }},
      {"Enter", [](InfoBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
      {"Return", [](InfoBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
      {"Escape", [](InfoBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
      {"Return in the text", [](InfoBox& box) { QTest::keyClick(box.TextView(), Qt::Key_Return); }},
      {"Escape in the text", [](InfoBox& box) { QTest::keyClick(box.TextView(), Qt::Key_Escape); }},
  };
  for (const auto& way : ways) {
    const Seen seen = ShowAndClose(way.close);
    ASSERT_TRUE(seen.shown) << way.way;
    EXPECT_FALSE(seen.still_open) << way.way << " does not close the box";
  }
}

}  // namespace
}  // namespace kn::ui::qt
