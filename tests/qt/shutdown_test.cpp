// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's ways of ending reach the game: a close event to the window, and the
// termination signals through the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ending.h"
#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_shutdown.h"
#include "ui/qt/qt_signals.h"
#include "ui/qt/qt_window.h"

namespace kn::ui::qt {
namespace {

// The real window over a run with one won game, its closing wired to the game's ending.
struct ShutdownTest : ::testing::Test {
  ShutdownTest() {
    TestQtApp<QApplication>();
    std::filesystem::create_directory("Save");
    w.Create();
    w.WinAGame();
    window = std::make_unique<QtWindow>(w.app, w.form.Form1);
    new ShutdownHooks(*window, [this] { return ending.CloseQuery(); });
    window->show();
  }
  bool Counted() {
    return test::ReadFile("Save/AutoSave.ini").find("Total Games=1\r\n") != std::string::npos;
  }

  test::TestWindow w;
  app::Ending ending{w.app, w.form.Form1, w.form.autoSave};
  std::unique_ptr<QtWindow> window;
};

TEST_F(ShutdownTest, TheWindowsCloseSavesTheGame) {
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(Counted());
  EXPECT_TRUE(w.errors.messages.empty());
}

TEST_F(ShutdownTest, AFailedSaveAskedNoKeepsTheWindowOpen) {
  std::filesystem::remove_all("Save");
  test::WriteFile("Save", "");
  w.errors.answers = {false};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(w.errors.messages.size(), 1u);
  w.errors.answers = {true};
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ShutdownTest, ExitClosesTheWindowWithoutAsking) {
  window->ActionOf(w.form.N3)->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(Counted());
  EXPECT_TRUE(w.errors.messages.empty());
}

// A second signal before the first one's save is over (a closed terminal sends two) is
// dropped instead of ending the program in the middle of the save.
TEST_F(ShutdownTest, ATerminationSignalSavesThroughTheEventLoop) {
  std::vector<int> received;
  TerminationSignals termination;
  termination.SetHandler([&](int signal) {
    received.push_back(signal);
    if (const std::string failure = ending.EndQuietly(); !failure.empty()) ADD_FAILURE() << failure;
    return 0;
  });
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_EQ(std::raise(SIGHUP), 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (received.empty() && std::chrono::steady_clock::now() < deadline) QTest::qWait(10);
  EXPECT_EQ(received, std::vector<int>{SIGTERM});
  EXPECT_TRUE(Counted());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(w.errors.messages.empty());
}

// What happens, in order, when a signal comes while open() shows a box or dialog of its own:
// the box's return and the ending.
std::vector<std::string> SignalWhileOpen(ShutdownTest& test, const std::function<void()>& open) {
  std::vector<std::string> happened;
  TerminationSignals termination;
  termination.SetHandler([&](int) {
    happened.push_back("ending");
    if (const std::string failure = test.ending.EndQuietly(); !failure.empty())
      ADD_FAILURE() << failure;
    return 0;
  });
  QTimer::singleShot(100, [] { std::raise(SIGTERM); });  // while it is open
  // Should the signal leave it open, it ends all the same, a while later.
  QTimer::singleShot(5000, [&] {
    happened.push_back("still open");
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isModal()) window->close();
  });
  open();
  happened.push_back("returned");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (happened.size() < 2 && std::chrono::steady_clock::now() < deadline) QTest::qWait(10);
  return happened;
}

// A box runs an event loop of its own inside the code that opened it: that code must not go on
// after the ending, over a closed window, nor the box stay open over it. The box is closed as if
// cancelled, and the ending comes once that code has returned.
TEST_F(ShutdownTest, ASignalWhileABoxIsOpenClosesItAndEndsAfter) {
  QtErrorBox box;
  box.SetParent(window.get());
  const std::vector<std::string> happened =
      SignalWhileOpen(*this, [&] { box.Show({}, "Не удаётся открыть файл «Save/AutoSave.ini»"); });
  EXPECT_EQ(happened, (std::vector<std::string>{"returned", "ending"}));
  EXPECT_TRUE(Counted());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ShutdownTest, ASignalWhileTheOpenDialogIsShownCancelsItAndEndsAfter) {
  QtDialogHost dialogs;
  dialogs.SetParent(window.get());
  const FileDialog open("OpenDialog1",
                        {FileDialog::Kind::kOpen,
                         "Открытие своей статистики:",
                         {{"Ini files (*.ini)", "*.INI"}},
                         "Save",
                         "ini"},
                        dialogs);
  std::optional<std::string> chosen = "not asked";
  const std::vector<std::string> happened =
      SignalWhileOpen(*this, [&] { chosen = dialogs.Run(open); });
  EXPECT_EQ(happened, (std::vector<std::string>{"returned", "ending"}));
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_TRUE(Counted());
}

// At start the signals are caught before the game is up: one that comes then waits for the
// ending, which runs from the event loop once the game sets it.
TEST_F(ShutdownTest, ASignalBeforeTheGameIsUpWaitsForItsEnding) {
  TerminationSignals termination;
  ASSERT_EQ(std::raise(SIGINT), 0);
  QTest::qWait(100);
  EXPECT_TRUE(window->isVisible());
  std::vector<int> received;
  termination.SetHandler([&](int signal) {
    received.push_back(signal);
    ending.EndQuietly();
    return 0;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (received.empty() && std::chrono::steady_clock::now() < deadline) QTest::qWait(10);
  EXPECT_EQ(received, std::vector<int>{SIGINT});
  EXPECT_TRUE(Counted());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace kn::ui::qt
