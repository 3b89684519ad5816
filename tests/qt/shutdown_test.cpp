// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's ways of ending reach the game: a close event to the window, and the
// termination signals through the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <csignal>
#include <filesystem>

#include "app/ending.h"
#include "support/qt_app.h"
#include "support/test_window.h"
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
  const TerminationSignals termination([&](int signal) {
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

}  // namespace
}  // namespace kn::ui::qt
