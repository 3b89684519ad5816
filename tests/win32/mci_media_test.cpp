// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_media.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "support/fakes.h"
#include "ui/data_lookup.h"
#include "ui/utf8_path.h"

namespace kn::ui::win32 {
namespace {

// Handles the window's messages for a while, as the game's loop would.
void Pump(DWORD ms) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The window's thread never blocks on the media thread: it goes on with its messages, and
// last takes what the media thread posted it before answering.
MediaState Await(std::future<MediaState> answer) {
  while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) Pump(10);
  Pump(0);
  return answer.get();
}

// A shown top-level window, for the clips to play in. Of a class of its own: a static
// control would let every click through.
class GameWindow {
 public:
  GameWindow() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.lpszClassName = L"KrestikiNolikiTestWindow";
    RegisterClassW(&window_class);
    handle_ = CreateWindowExW(0, window_class.lpszClassName, L"Крестики-нолики",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 400, nullptr, nullptr,
                              nullptr, nullptr);
  }
  ~GameWindow() { Close(); }
  void Close() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
  }
  HWND Handle() const { return handle_; }

 private:
  HWND handle_;
};

// Whether every window of the game window's family is the window thread's own: a window of
// the media thread among them would tie the two threads' input together.
bool AllChildrenAreThisThreads(HWND window) {
  bool own = true;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM own) {
        if (GetWindowThreadProcessId(child, nullptr) != GetCurrentThreadId())
          *reinterpret_cast<bool*>(own) = false;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&own));
  return own;
}

// Where a window lies in its parent's client area.
Rect PlaceOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The game's files come from the Windows media pack, as from an installed game; the game
// folder (a temporary one) holds what a test puts there.
struct MciMediaTest : ::testing::Test {
  MciMediaTest() {
    const std::filesystem::path pack = PathFromUtf8(KN_DATA_DIR);
    EXPECT_TRUE(std::filesystem::exists(pack / "Data base")) << "no media pack in " << KN_DATA_DIR;
    SetInstalledDataFolder(pack);
  }
  ~MciMediaTest() override { SetInstalledDataFolder({}); }

  MediaState State(const MediaPlayer& player) { return Await(media.StateOf(player)); }
  MediaState State(const Animate& clip) { return Await(media.StateOf(clip)); }
  void Load(MediaPlayer& player, const char* path) {
    player.SetFileName(path);
    player.Open();
  }
  void Show(Animate& clip, const char* path, bool active = true) {
    clip.SetFileName(path);
    clip.SetActive(active);
    SyncClip(media, clip, window.Handle(), clip.Bounds());
  }
  // Whether the clip comes back to its start within a few of its rounds.
  bool ComesRound(const Animate& clip) {
    DWORD last = 0;
    for (int poll = 0; poll < 400; ++poll) {
      const DWORD at = State(clip).position;
      if (at < last) return true;
      last = at;
      Pump(50);
    }
    return false;
  }

  test::TempDir game_folder;
  GameWindow window;
  MciMedia media;
  MediaPlayer mp{"MP", media}, mp2{"MP2", media};
  Animate clip{"Animate", {8, 94, 270, 240}};
};

// The background goes on while a sound and the music come and go on the other player, each
// from where it lies (the background's folder is "Фон"); a stopped one is silent.
TEST_F(MciMediaTest, SoundsAndMusicPlayAtOnceEachOnItsOwnDevice) {
  Load(mp2, "Data base/Sound/Фон/Дождь.wav");
  mp2.Play();
  for (const char* file : {"Data base/Sound/Фон/Гром.wav", "Data base/Sound/Final.mid"}) {
    SCOPED_TRACE(file);
    Load(mp, file);
    mp.Play();
    EXPECT_EQ(State(mp).mode, MCI_MODE_PLAY);
    EXPECT_EQ(State(mp2).mode, MCI_MODE_PLAY);
    mp.Stop();
    EXPECT_EQ(State(mp).mode, MCI_MODE_STOP);
  }
}

// A file that is missing or that MCI cannot open costs its sound and nothing else, and it
// still closes what the player had open, as opening any file does.
TEST_F(MciMediaTest, AMissingOrBrokenSoundIsSkippedAndClosesWhatWasOpen) {
  test::WriteFile("Звук/Сломан.wav", "RIFF\x10\0\0\0WAVEnot a wave at all");
  for (const char* file : {"Звук/Нет.wav", "Звук/Сломан.wav"}) {
    SCOPED_TRACE(file);
    Load(mp, "Data base/Sound/Фон/Гром.wav");
    mp.Play();
    ASSERT_EQ(State(mp).mode, MCI_MODE_PLAY);
    Load(mp, file);
    mp.Play();
    EXPECT_EQ(State(mp).mode, 0u);
  }
}

// The clip fills its control's bounds, with its own picture in the middle at its own size:
// 272 pixels wide, since Cinepak rounds the board's 270 up to its blocks of 4, in a frame of
// the window's thread. Clicks pass through it to the game's window, and it loops until the
// control is no longer active; one stopped before the media thread got to it never shows.
TEST_F(MciMediaTest, AClipLoopsOverItsBoundsAndHidesWhenInactive) {
  std::filesystem::create_directory(PathFromUtf8("Видео"));
  std::filesystem::copy_file(PathFromUtf8(LocateDataFile("Data base/Video/YouWin.avi")),
                             PathFromUtf8("Видео/Победа.avi"));
  Show(clip, "Видео/Победа.avi");
  MediaState state = State(clip);
  EXPECT_EQ(state.mode, MCI_MODE_PLAY);
  ASSERT_NE(state.frame, nullptr);
  EXPECT_TRUE(IsWindowVisible(state.frame));
  EXPECT_EQ(PlaceOf(state.frame), clip.Bounds());
  EXPECT_EQ(state.picture, (Rect{-1, 0, 272, 240}));
  EXPECT_TRUE(AllChildrenAreThisThreads(window.Handle()));
  POINT centre{8 + 135, 94 + 120};
  ClientToScreen(window.Handle(), &centre);
  EXPECT_EQ(WindowFromPoint(centre), window.Handle());
  EXPECT_TRUE(ComesRound(clip));

  Show(clip, "Видео/Победа.avi", false);
  state = State(clip);
  EXPECT_EQ(state.mode, MCI_MODE_STOP);
  EXPECT_FALSE(IsWindowVisible(state.frame));

  Show(clip, "Data base/Video/GameOver.avi");
  Show(clip, "Data base/Video/GameOver.avi", false);
  state = State(clip);
  EXPECT_NE(state.mode, MCI_MODE_PLAY);
  EXPECT_FALSE(IsWindowVisible(state.frame));
}

// The game's window may close while its clip plays (at the program's end, before the media
// backend goes): the clip is closed with it, and nothing is closed twice, not even a sound
// that MCI gave the clip's number after it.
TEST_F(MciMediaTest, AClipWhoseWindowClosesIsClosedAndShowsAgainInANewOne) {
  Show(clip, "Data base/Video/GameOver.avi");
  ASSERT_EQ(State(clip).mode, MCI_MODE_PLAY);
  window.Close();
  EXPECT_EQ(State(clip).mode, 0u);
  Load(mp, "Data base/Sound/Фон/Дождь.wav");
  mp.Play();

  GameWindow next;
  SyncClip(media, clip, next.Handle(), clip.Bounds());
  const MediaState state = State(clip);
  EXPECT_EQ(state.mode, MCI_MODE_PLAY);
  EXPECT_EQ(GetParent(state.frame), next.Handle());
  EXPECT_EQ(State(mp).mode, MCI_MODE_PLAY);
}

// A clip that is missing or that MCI cannot open shows nothing, not even what showed before.
TEST_F(MciMediaTest, AMissingOrBrokenClipShowsNothing) {
  test::WriteFile("Видео/Сломан.avi", "RIFF\x10\0\0\0AVI not a clip at all");
  for (const char* file : {"Видео/Нет.avi", "Видео/Сломан.avi"}) {
    SCOPED_TRACE(file);
    Show(clip, "Data base/Video/GameOver.avi");
    ASSERT_EQ(State(clip).mode, MCI_MODE_PLAY);
    Show(clip, file);
    const MediaState state = State(clip);
    EXPECT_NE(state.mode, MCI_MODE_PLAY);
    EXPECT_FALSE(IsWindowVisible(state.frame));
  }
}

}  // namespace
}  // namespace kn::ui::win32
