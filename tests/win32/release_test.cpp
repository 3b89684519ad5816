// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Windows player downloads, used as he uses it: the setup run silently, the game started
// from its Start menu shortcut and played, the uninstaller run; the zip unpacked into a folder
// with a Cyrillic name and a space, and played there. And what the exe shows of itself.
#include <gtest/gtest.h>
#include <windows.h>
// These need <windows.h> before them.
#include <knownfolders.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <winver.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_play.h"
#include "game_process.h"
#include "support/fakes.h"

namespace kn::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSetupExe = fs::absolute(KN_SETUP_EXE);
const fs::path kUnzippedGame = fs::path(u8"" KN_UNZIPPED_GAME);
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\krestiki-noliki";

fs::path KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  if (FAILED(SHGetKnownFolderPath(id, 0, nullptr, &path))) return {};
  fs::path folder(path);
  CoTaskMemFree(path);
  return folder;
}

// Where programs installed for one user go: the known folder, which Wine does not know, or
// %LOCALAPPDATA%\Programs, where the installer then puts them.
fs::path UserProgramFiles() {
  const fs::path known = KnownFolder(FOLDERID_UserProgramFiles);
  return known.empty() ? KnownFolder(FOLDERID_LocalAppData) / "Programs" : known;
}

struct Shortcut {
  fs::path target;
  fs::path working_folder;
};

// What a .lnk starts, read as Explorer reads it.
std::optional<Shortcut> ReadShortcut(const fs::path& link) {
  IShellLinkW* shell_link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shell_link))))
    return std::nullopt;
  std::optional<Shortcut> shortcut;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"";
    if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
        SUCCEEDED(shell_link->GetPath(target, MAX_PATH, nullptr, 0)) &&
        SUCCEEDED(shell_link->GetWorkingDirectory(folder, MAX_PATH)))
      shortcut = Shortcut{target, folder};
    file->Release();
  }
  shell_link->Release();
  return shortcut;
}

std::optional<std::wstring> RegistryText(HKEY root, const wchar_t* name) {
  wchar_t value[1024] = L"";
  DWORD size = sizeof value;
  if (RegGetValueW(root, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return value;
}

bool UninstallKeyExists(HKEY root) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// The texts for the player, which Notepad shows line by line only when each ends in CR LF.
void ExpectNotepadTexts(const fs::path& game_folder) {
  for (const fs::path text : {u8"LICENSE.txt", u8"Прочти меня.txt"})
    EXPECT_TRUE(AllCrLf(FileBytes(game_folder / text))) << text << " has a line without CR LF";
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files.push_back(entry.path().lexically_relative(folder));
  std::sort(files.begin(), files.end());
  return files;
}

// Plays one game in the started game and ends it with "Выход"; the game's statistics and
// history then lie in game_folder\Save.
void PlayOneGameAndExit(GameProcess& game, const fs::path& game_folder) {
  const HWND window = game.WaitForWindow(kGameWindow);
  ASSERT_NE(window, nullptr);
  Choose(window, kNewGame);
  ASSERT_TRUE(PlayToTheEnd(window, game_folder / "Save" / "History.csv"));
  Choose(window, kExit);
  ASSERT_EQ(game.WaitForExit(), 0u);
  const std::vector<std::string> lines = CrLfLines(FileBytes(game_folder / "Save/AutoSave.ini"));
  EXPECT_EQ(lines.size(), 46u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Total Games=1"), lines.end());
}

// Each test starts with no folder of the player's, as on a new computer.
struct ReleaseTest : ::testing::Test {
  ReleaseTest() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    fs::remove_all(players_folder);
  }
  ~ReleaseTest() override { CoUninitialize(); }

  const fs::path players_folder = KnownFolder(FOLDERID_RoamingAppData) / "krestiki-noliki";
  TempDir folder;
};

// The two ways Windows installs a program: for the player alone, with no administrator rights,
// and for all users, which Wine's user may do since he has the rights.
struct InstallMode {
  const char* name;
  const wchar_t* setup_arguments;
  HKEY listed_under, never_under;
  fs::path (*programs)();
  const KNOWNFOLDERID* start_menu;
};

const InstallMode kInstallModes[] = {
    {"ThePlayerAlone", L"/S", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, UserProgramFiles,
     &FOLDERID_Programs},
    {"AllUsers", L"/S /AllUsers", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER,
     [] { return KnownFolder(FOLDERID_ProgramFiles); }, &FOLDERID_CommonPrograms},
};

struct SetupTest : ReleaseTest, ::testing::WithParamInterface<InstallMode> {};

TEST_P(SetupTest, InstallsAndTheUninstallerLeavesOnlyThePlayersFolder) {
  const InstallMode& mode = GetParam();
  const fs::path installed = mode.programs() / "krestiki-noliki";
  const fs::path exe = installed / "krestiki-noliki.exe";
  const fs::path start_menu_entry = KnownFolder(*mode.start_menu) / L"Крестики-нолики.lnk";

  GameProcess setup(kSetupExe, folder.Path(), mode.setup_arguments);
  ASSERT_EQ(setup.WaitForExit(120000), 0u);
  for (const fs::path file : {u8"krestiki-noliki.exe", u8"AutoSave.ini", u8"LICENSE.txt",
                              u8"Data base/Sound/Фон/Гром.wav", u8"uninstall.exe"})
    EXPECT_TRUE(fs::exists(installed / file)) << file << " was not installed";
  EXPECT_FALSE(fs::exists(installed / "Save")) << "the install folder would be a game folder";
  ExpectNotepadTexts(installed);

  // "Apps and features" lists it, under the mode's own key alone.
  const struct {
    const wchar_t* name;
    std::wstring value;
  } kListed[] = {
      {L"DisplayName", L"Крестики-нолики"},
      {L"DisplayVersion", L"" KN_VERSION},
      {L"Publisher", L"The Krestiki-noliki developers"},
      {L"DisplayIcon", exe.wstring() + L",0"},
      {L"UninstallString", L"\"" + (installed / "uninstall.exe").wstring() + L"\""},
      {L"QuietUninstallString", L"\"" + (installed / "uninstall.exe").wstring() + L"\" /S"},
  };
  for (const auto& [name, value] : kListed)
    EXPECT_EQ(RegistryText(mode.listed_under, name), value) << name;
  DWORD kilobytes = 0, size = sizeof kilobytes;
  EXPECT_EQ(RegGetValueW(mode.listed_under, kUninstallKey, L"EstimatedSize", RRF_RT_REG_DWORD,
                         nullptr, &kilobytes, &size),
            ERROR_SUCCESS);
  EXPECT_GE(kilobytes, fs::file_size(exe) / 1024);
  EXPECT_FALSE(UninstallKeyExists(mode.never_under));

  // Started from the Start menu, the game keeps the player's files in his own folder.
  const std::optional<Shortcut> shortcut = ReadShortcut(start_menu_entry);
  ASSERT_TRUE(shortcut.has_value()) << "no Start menu entry";
  EXPECT_TRUE(fs::equivalent(shortcut->target, exe));
  const std::vector<fs::path> installed_files = FilesUnder(installed);
  {
    GameProcess game(shortcut->target, shortcut->working_folder);
    ASSERT_NO_FATAL_FAILURE(PlayOneGameAndExit(game, players_folder));
  }
  EXPECT_EQ(FilesUnder(installed), installed_files) << "the game wrote into its install folder";

  GameProcess uninstall(installed / "uninstall.exe", folder.Path(), L"/S");
  ASSERT_EQ(uninstall.WaitForExit(120000), 0u);
  // The uninstaller works from a copy of itself, which goes on after the first has ended: it
  // removes the folder with it in, then the shortcut, then its key.
  WaitFor([&] {
    return !fs::exists(installed) && !fs::exists(start_menu_entry) &&
           !UninstallKeyExists(mode.listed_under);
  });
  EXPECT_FALSE(fs::exists(installed)) << "files were left installed";
  EXPECT_FALSE(fs::exists(start_menu_entry));
  EXPECT_FALSE(UninstallKeyExists(mode.listed_under));
  EXPECT_TRUE(fs::exists(players_folder / "Save/AutoSave.ini"));
  EXPECT_TRUE(fs::exists(players_folder / "Save/History.csv"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SetupTest, ::testing::ValuesIn(kInstallModes),
                         [](const auto& info) { return std::string(info.param.name); });

// The first window of a class among a window's children, theirs included, shown or not.
HWND FindChild(HWND parent, const wchar_t* window_class) {
  for (HWND child = FindWindowExW(parent, nullptr, nullptr, nullptr); child != nullptr;
       child = FindWindowExW(parent, child, nullptr, nullptr)) {
    wchar_t name[64] = L"";
    GetClassNameW(child, name, 64);
    if (std::wstring_view(name) == window_class) return child;
    if (const HWND found = FindChild(child, window_class)) return found;
  }
  return nullptr;
}

bool HasChildWithText(HWND parent, const std::wstring& text) {
  for (HWND child = FindWindowExW(parent, nullptr, nullptr, nullptr); child != nullptr;
       child = FindWindowExW(parent, child, nullptr, nullptr)) {
    wchar_t shown[256] = L"";
    GetWindowTextW(child, shown, 256);
    if (shown == text || HasChildWithText(child, text)) return true;
  }
  return false;
}

// The setup's one choice, the desktop shortcut, on its page as the player comes to it: its name
// fits the list, which needs no scroll bar, and what it does is written beside it.
TEST_F(ReleaseTest, TheSetupsShortcutChoiceFitsItsListAndIsDescribed) {
  GameProcess setup(kSetupExe, folder.Path());
  const HWND wizard = setup.WaitForWindow(L"#32770");
  ASSERT_NE(wizard, nullptr);
  HWND list = nullptr;
  // "Далее" past the welcome, the install mode and the folder, up to the list.
  for (int page = 0; page < 4 && list == nullptr; ++page) {
    WaitFor([&] { return (list = FindChild(wizard, L"SysTreeView32")) != nullptr; }, 3000);
    if (list == nullptr) PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
  ASSERT_NE(list, nullptr) << "no page with the list of choices";
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(list) != 0; }, 10000));

  // Windows keeps the style of a window that shows a scroll bar with the bar's bit set.
  EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) << "the list scrolls sideways";
  EXPECT_TRUE(HasChildWithText(
      wizard, L"Значок игры на рабочем столе. В меню «Пуск» игра будет в любом случае."));
}

TEST_F(ReleaseTest, TheUnzippedGameIsAGameFolderWhereverItLies) {
  ASSERT_TRUE(fs::exists(kUnzippedGame / "Save/AutoSave.ini"));
  ExpectNotepadTexts(kUnzippedGame);
  {
    GameProcess game(kUnzippedGame / "krestiki-noliki.exe", kUnzippedGame);
    ASSERT_NO_FATAL_FAILURE(PlayOneGameAndExit(game, kUnzippedGame));
  }
  EXPECT_FALSE(fs::exists(players_folder)) << "the unzipped game did not keep to its folder";
}

// What Explorer shows in the exe's properties and beside its name.
std::wstring VersionText(const std::vector<BYTE>& info, const wchar_t* name) {
  wchar_t* text = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
  if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
    return L"";
  return std::wstring(text, length > 0 ? length - 1 : 0);
}

TEST(GameExeResources, VersionInProperties) {
  std::vector<BYTE> info(GetFileVersionInfoSizeW(kGameExe.c_str(), nullptr));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(kGameExe.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  const struct {
    const wchar_t* name;
    const wchar_t* value;
  } kShown[] = {
      {L"ProductName", L"Крестики-нолики"},
      {L"FileVersion", L"" KN_VERSION},
      {L"ProductVersion", L"" KN_VERSION},
      {L"CompanyName", L"The Krestiki-noliki developers"},
      {L"LegalCopyright", L"© 2026 The Krestiki-noliki developers, GPL-3.0-or-later"},
  };
  for (const auto& [name, value] : kShown) EXPECT_EQ(VersionText(info, name), value) << name;
}

// RT_GROUP_ICON and RT_MANIFEST in their wide form: the tests are built without UNICODE.
const wchar_t* const kIconGroup = MAKEINTRESOURCEW(14);
const wchar_t* const kManifest = MAKEINTRESOURCEW(24);

// The resource's bytes, or nothing.
std::string Resource(HMODULE exe, const wchar_t* type, int id) {
  const HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return "";
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(exe, found)));
  return std::string(bytes, SizeofResource(exe, found));
}

TEST(GameExeResources, IconAtEverySizeWindowsShowsAndManifest) {
  const HMODULE exe = LoadLibraryExW(kGameExe.c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  // An icon group: a header of three WORDs, then one entry of 14 bytes per image, whose first
  // byte is the width (0 for 256).
  const std::string group = Resource(exe, kIconGroup, 1);
  ASSERT_GE(group.size(), 6u);
  std::vector<int> widths;
  for (std::size_t entry = 6; entry + 14 <= group.size(); entry += 14)
    widths.push_back(static_cast<unsigned char>(group[entry]));
  EXPECT_EQ(widths, (std::vector<int>{16, 20, 24, 32, 48, 0}));

  const std::string manifest = Resource(exe, kManifest, 1);
  for (const char* line :
       {"<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8<",
        "<requestedExecutionLevel level=\"asInvoker\"", "version=\"" KN_VERSION_QUAD "\""})
    EXPECT_NE(manifest.find(line), std::string::npos) << line;
  FreeLibrary(exe);
}

}  // namespace
}  // namespace kn::test
