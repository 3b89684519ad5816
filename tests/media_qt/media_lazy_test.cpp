// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game without media files must never bring Qt Multimedia or GStreamer into the process:
// the whole window runs, every effect is asked for, and the process maps are looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "media/media_files.h"
#include "support/test_window.h"
#include "ui/qt/qt_media.h"
#include "ui/qt/qt_window.h"

namespace kn::ui::qt {
namespace {

// Libraries of the media system that this process has mapped.
std::vector<std::string> MediaLibrariesMapped() {
  std::vector<std::string> found;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    for (const char* name : {"libQt6Multimedia", "libgst", "gstreamer"})
      if (line.find(name) != std::string::npos) found.push_back(line.substr(line.rfind(' ') + 1));
  return found;
}

// A tenth of a second of silence: 16-bit mono PCM at 8 kHz.
std::string SilentWav() {
  const std::uint32_t samples = 800, data = samples * 2;
  std::string wav = "RIFF";
  auto put = [&wav](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  put(36 + data, 4);
  wav += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(data, 4);
  return wav + std::string(data, '\0');
}

TEST(MediaLoading, NotUntilAFileReallyPlays) {
  ASSERT_EQ(MediaLibrariesMapped(), std::vector<std::string>{}) << "linked in";
  static int argc = 1;
  static char name[] = "kn_media_lazy_test";
  static char* argv[] = {name, nullptr};
  QApplication qt_app(argc, argv);

  test::TempDir dir;
  ManualClock clock;
  ScriptedRandom random;
  test::RecordingErrorBox errors;
  test::ScriptedDialogs dialogs;
  std::vector<std::string> warnings;
  QtMediaBackend backend(KN_MEDIA_MODULE,
                         [&](const std::string& line) { warnings.push_back(line); });
  Application app({clock, random, errors, dialogs, backend});
  app::TForm1 form(app);
  app.Dispatch([&] { form.FormCreate(); });
  QtWindow window(app, form.Form1, &backend);
  window.show();
  media::Media& media = form.media;

  // Every way the game asks for a sound or a clip, with no "Data base" at all.
  app.Loop().Advance(clock, 20);
  media.PlayEffect(media::kCpuWav);
  media.PlayClickSound(true);
  media.PlayClickSound(false);
  media.PlayEffect(media::kFinalMid);
  media.Silence();
  media.N7Click();  // as if the background files had vanished while the item was checked
  app.Loop().Advance(clock, 12000);
  media.N8Click();
  media.ShowVideo(media::kGameOverAvi);
  ASSERT_TRUE(media.Animate.Visible() && media.Animate.Active());
  QTest::qWait(100);
  media.HideVideo();
  QTest::qWait(100);

  EXPECT_GE(random.reseeds(), 2) << "the background cycle did not tick";
  EXPECT_FALSE(backend.ModuleLoaded());
  EXPECT_EQ(MediaLibrariesMapped(), std::vector<std::string>{});
  EXPECT_EQ(warnings, std::vector<std::string>{});
  EXPECT_EQ(errors.messages, std::vector<std::string>{});

  // And the first file that exists does load them, on the media thread, so the look above
  // could see them.
  test::WriteFile(media::kCpuWav, SilentWav());
  media.PlayEffect(media::kCpuWav);
  EXPECT_TRUE(QTest::qWaitFor([&] { return backend.ModuleLoaded(); }, 30000));
  const std::vector<std::string> mapped = MediaLibrariesMapped();
  auto has = [&](const char* name) {
    for (const std::string& library : mapped)
      if (library.find(name) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("libQt6Multimedia")) << "the module was not loaded";
  EXPECT_TRUE(has("libgstreamer-1.0")) << "GStreamer did not start";
}

}  // namespace
}  // namespace kn::ui::qt
