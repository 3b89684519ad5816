// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's files on Windows, through the wide (UTF-16) API only, so that any name works
// whatever the system's code page. Windows has no permission bits and no owners to hand on;
// its read-only attribute is the player's write protection.
#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <utility>

#include "files/file_errors.h"
#include "files/system_files.h"

namespace kn::stats::os {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The hidden file by which a folder is held (LockFolder).
constexpr const wchar_t* kLockFileName = L".lock";

HANDLE HandleOf(const OpenFile& file) {
  return reinterpret_cast<HANDLE>(file.Handle());
}

std::error_code SystemError(DWORD code) {
  return {static_cast<int>(code), std::system_category()};
}

bool Is(const std::error_code& error, DWORD code) {
  return error == SystemError(code);
}

// The errors callers act on come as their portable std::errc (system_files.h).
std::error_code ErrorOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    default:
      return SystemError(code);
  }
}

std::error_code LastError() {
  return ErrorOf(::GetLastError());
}

std::error_code Result(BOOL done) {
  return done ? std::error_code() : LastError();
}

// "CON", "nul.txt", "Com1.ini": names of devices in every folder, never of files.
bool IsDeviceName(const fs::path& path) {
  std::wstring stem = path.filename().native();
  stem.resize(std::min(stem.size(), stem.find(L'.')));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  static constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN",    L"AUX",
                                                                L"NUL", L"CONIN$", L"CONOUT$"};
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
         stem[3] >= L'1' && stem[3] <= L'9';
}

// The path as the wide API takes it. Past MAX_PATH only the "\\?\" form of a whole absolute
// path works: a manifest's longPathAware is not honoured everywhere (Wine, older Windows 10).
// Folders are limited sooner than files, hence the margin.
std::wstring Wide(const fs::path& path) {
  const fs::path given = path.empty() ? fs::path(L".") : path;
  std::error_code error;
  fs::path full = fs::absolute(given, error);
  if (error || full.native().size() < MAX_PATH - 12) return given.native();
  full = full.lexically_normal().make_preferred();
  const std::wstring& text = full.native();
  if (text.starts_with(LR"(\\?\)")) return text;
  if (text.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + text.substr(2);
  return LR"(\\?\)" + text;
}

// A name of a device is refused before the system could open the device for it.
OpenFile Open(const fs::path& path, DWORD access, DWORD share, DWORD disposition, DWORD flags,
              std::error_code& error) {
  if (IsDeviceName(path)) {
    error = SystemError(ERROR_BAD_DEVICE);
    return {};
  }
  const HANDLE handle =
      ::CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition, flags, nullptr);
  error = handle == INVALID_HANDLE_VALUE ? LastError() : std::error_code();
  return OpenFile(reinterpret_cast<std::intptr_t>(handle));  // INVALID_HANDLE_VALUE: closed
}

// Opens to look at a file or folder alone: that conflicts with no other program's sharing.
OpenFile OpenToLookAt(const fs::path& path, std::error_code& error) {
  return Open(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
              error);
}

std::error_code Rename(const fs::path& from, const fs::path& to, DWORD flags) {
  if (IsDeviceName(to)) return SystemError(ERROR_BAD_DEVICE);
  return Result(
      ::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), flags | MOVEFILE_WRITE_THROUGH));
}

std::uint64_t Join(DWORD high, DWORD low) {
  return (std::uint64_t{high} << 32) | low;
}

bool SetPosition(HANDLE handle, std::uint64_t offset, DWORD from = FILE_BEGIN) {
  LARGE_INTEGER to{};
  to.QuadPart = static_cast<LONGLONG>(offset);
  return ::SetFilePointerEx(handle, to, nullptr, from);
}

// One call moves at most this much: ReadFile and WriteFile count in DWORD.
constexpr std::size_t kMaxPiece = std::size_t{1} << 30;

}  // namespace

std::error_code OpenFile::Close() {
  const auto handle = reinterpret_cast<HANDLE>(std::exchange(handle_, kClosed));
  return handle == INVALID_HANDLE_VALUE ? std::error_code() : Result(::CloseHandle(handle));
}

OpenFile OpenForReading(const fs::path& file, std::error_code& error) {
  return Open(file, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, error);
}

std::size_t ReadSome(OpenFile& file, char* into, std::size_t size, std::error_code& error) {
  DWORD read = 0;
  if (::ReadFile(HandleOf(file), into, static_cast<DWORD>(std::min(size, kMaxPiece)), &read,
                 nullptr))
    return read;
  error = LastError();
  return 0;
}

std::size_t ReadAt(OpenFile& file, std::uint64_t offset, char* into, std::size_t size,
                   std::error_code& error) {
  const HANDLE handle = HandleOf(file);
  LARGE_INTEGER here{};
  if (!::SetFilePointerEx(handle, LARGE_INTEGER{}, &here, FILE_CURRENT)) {
    error = LastError();
    return 0;
  }
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  const BOOL done =
      ::ReadFile(handle, into, static_cast<DWORD>(std::min(size, kMaxPiece)), &read, &at);
  const DWORD code = ::GetLastError();
  SetPosition(handle, static_cast<std::uint64_t>(here.QuadPart));
  if (done || code == ERROR_HANDLE_EOF) return read;
  error = ErrorOf(code);
  return 0;
}

// The first allocated range from the offset to the end: a file system that keeps no ranges
// (FAT) refuses the question, and a range past the end is clipped by the read.
DataRun DataFrom(OpenFile& file, std::uint64_t offset) {
  const HANDLE handle = HandleOf(file);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle, &size) || offset >= static_cast<std::uint64_t>(size.QuadPart))
    return {offset};
  FILE_ALLOCATED_RANGE_BUFFER asked{};
  asked.FileOffset.QuadPart = static_cast<LONGLONG>(offset);
  asked.Length.QuadPart = size.QuadPart - asked.FileOffset.QuadPart;
  FILE_ALLOCATED_RANGE_BUFFER first{};
  DWORD returned = 0;
  if (!::DeviceIoControl(handle, FSCTL_QUERY_ALLOCATED_RANGES, &asked, sizeof asked, &first,
                         sizeof first, &returned, nullptr) &&
      ::GetLastError() != ERROR_MORE_DATA)
    return {offset};
  if (returned < sizeof first) return {static_cast<std::uint64_t>(size.QuadPart)};
  const auto begin = static_cast<std::uint64_t>(first.FileOffset.QuadPart);
  return {std::max(offset, begin), begin + static_cast<std::uint64_t>(first.Length.QuadPart)};
}

FileState StateOf(const fs::path& path, std::error_code& error) {
  if (IsDeviceName(path)) return {FileKind::kDevice};
  const OpenFile file = OpenToLookAt(path, error);
  return error ? FileState{} : StateOf(file, error);
}

FileState StateOf(const OpenFile& file, std::error_code& error) {
  const HANDLE handle = HandleOf(file);
  switch (::GetFileType(handle)) {
    case FILE_TYPE_CHAR:
      return {FileKind::kDevice};
    case FILE_TYPE_PIPE:
      return {FileKind::kPipe};
    default:
      break;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) {
    error = LastError();
    return {};
  }
  FileState state;
  state.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::kFolder
                                                                       : FileKind::kRegular;
  state.size = Join(info.nFileSizeHigh, info.nFileSizeLow);
  state.write_protected = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  return state;
}

std::optional<FolderIdentity> IdentityOf(const fs::path& folder) {
  std::error_code error;
  const OpenFile opened = OpenToLookAt(folder, error);
  return error ? std::nullopt : IdentityOf(opened);
}

std::optional<FolderIdentity> IdentityOf(const OpenFile& folder) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(HandleOf(folder), &info)) return std::nullopt;
  return FolderIdentity{info.dwVolumeSerialNumber, Join(info.nFileIndexHigh, info.nFileIndexLow)};
}

OpenFile CreateNewFile(const fs::path& file, unsigned /*mode: no such bits here*/,
                       std::error_code& error) {
  return Open(file, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, error);
}

// Rows go where the file ended when it was opened: one game per folder writes its history.
OpenFile OpenForAppending(const fs::path& file, bool create, std::error_code& error) {
  OpenFile opened = Open(file, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                         create ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, error);
  if (Is(error, ERROR_ACCESS_DENIED)) {
    // A folder cannot take a row. A read-only file opens for reading alone, for the caller to
    // see the protection and name it.
    std::error_code unknown;
    const FileState state = StateOf(file, unknown);
    if (!unknown && state.kind == FileKind::kFolder)
      error = std::make_error_code(std::errc::is_a_directory);
    else if (!unknown && state.write_protected)
      opened = Open(file, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, error);
  }
  if (opened.IsOpen() && !SetPosition(HandleOf(opened), 0, FILE_END)) error = LastError();
  return error ? OpenFile() : std::move(opened);
}

std::error_code WriteAll(OpenFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!::WriteFile(HandleOf(file), bytes.data(),
                     static_cast<DWORD>(std::min(bytes.size(), kMaxPiece)), &written, nullptr))
      return LastError();
    bytes.remove_prefix(written);
  }
  return {};
}

std::error_code FlushToDisk(OpenFile& file) {
  return Result(::FlushFileBuffers(HandleOf(file)));
}

std::error_code CutBack(OpenFile& file, std::uint64_t size) {
  const HANDLE handle = HandleOf(file);
  return Result(SetPosition(handle, size) && ::SetEndOfFile(handle));
}

// The replacement takes the folder's inherited access, as the replaced file had it.
std::error_code TakeOverPermissions(OpenFile& /*file*/, const FileState& /*replaced*/) {
  return {};
}

// Files on Windows belong to whoever made them; an administrator's go to the Administrators
// group, which every player's folder lets in anyway.
void GiveToFolderOwner(OpenFile& /*file*/, const fs::path& /*folder*/) {}

// Windows answers "access denied" when another program holds the file replaced; the player
// is told that it is in use, which he can do something about.
std::error_code ReplaceWith(const fs::path& from, const fs::path& to) {
  const std::error_code error = Rename(from, to, MOVEFILE_REPLACE_EXISTING);
  if (!Is(error, ERROR_ACCESS_DENIED)) return error;
  std::error_code in_use;
  Open(to, DELETE, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, in_use);
  return Is(in_use, ERROR_SHARING_VIOLATION) ? in_use : error;
}

std::error_code MoveToFreeName(const fs::path& from, const fs::path& to) {
  return Rename(from, to, 0);
}

std::error_code RemoveFile(const fs::path& file) {
  return Result(::DeleteFileW(Wide(file).c_str()));
}

std::error_code MakeFolder(const fs::path& folder) {
  if (IsDeviceName(folder)) return SystemError(ERROR_BAD_DEVICE);
  return Result(::CreateDirectoryW(Wide(folder).c_str(), nullptr));
}

// NTFS journals its names: MOVEFILE_WRITE_THROUGH has waited for the rename already.
void SyncFolder(const fs::path& /*folder*/) {}

// The files are where they were written.
void SavedWhole() {}

// The folder is held open, so that nobody can remove or rename it meanwhile (files in it are
// still made, renamed and removed as ever), and a hidden file in it is held shared with nobody:
// a second game cannot open that. Windows removes the file when the game ends, however it ends.
FolderLock LockFolder(const fs::path& folder, std::error_code& error, bool& opened) {
  FolderLock lock;
  lock.folder = Open(folder, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, error);
  opened = false;
  if (error) return {};
  if (StateOf(lock.folder, error).kind != FileKind::kFolder) {
    if (!error) error = SystemError(ERROR_DIRECTORY);
    return {};
  }
  opened = true;
  lock.lock_file = Open(folder / kLockFileName, GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, error);
  if (Is(error, ERROR_SHARING_VIOLATION))
    error = std::make_error_code(std::errc::operation_would_block);
  return error ? FolderLock() : std::move(lock);
}

// Windows makes a buffer's pages as they are first touched, and has no call for private memory
// to make them sooner: the hint is not taken here.
void PrefaultPages(void* /*data*/, std::size_t /*size*/) {}

std::string CauseOfSystemError(int code) {
  static constexpr std::pair<DWORD, const char*> kCauses[] = {
      {ERROR_FILE_NOT_FOUND, "файл или папка не существует"},
      {ERROR_PATH_NOT_FOUND, "папка на пути к файлу не существует"},
      {ERROR_ACCESS_DENIED, "нет прав доступа"},
      {ERROR_SHARING_VIOLATION, "файл занят другой программой"},
      {ERROR_LOCK_VIOLATION, "файл занят другой программой"},
      {ERROR_DISK_FULL, "на диске нет места"},
      {ERROR_HANDLE_DISK_FULL, "на диске нет места"},
      {ERROR_WRITE_PROTECT, "диск защищён от записи"},
      {ERROR_INVALID_NAME, "недопустимое имя файла"},
      {ERROR_BAD_PATHNAME, "недопустимое имя файла"},
      {ERROR_FILENAME_EXCED_RANGE, "слишком длинное имя"},
      {ERROR_DIRECTORY, "это не папка или часть пути не является папкой"},
      {ERROR_BAD_DEVICE, "это устройство, а не файл"},
      {ERROR_FILE_EXISTS, "файл уже существует"},
      {ERROR_ALREADY_EXISTS, "файл уже существует"},
      {ERROR_DIR_NOT_EMPTY, "папка не пуста"},
      {ERROR_NOT_SAME_DEVICE, "файл на другом диске"},
      {ERROR_FILE_TOO_LARGE, "файл слишком велик"},
      {ERROR_NOT_ENOUGH_MEMORY, "недостаточно памяти"},
      {ERROR_OUTOFMEMORY, "недостаточно памяти"},
      {ERROR_TOO_MANY_OPEN_FILES, "открыто слишком много файлов"},
      {ERROR_NOT_READY, "в устройстве нет носителя"},
      {ERROR_CRC, "ошибка ввода-вывода"},
      {ERROR_IO_DEVICE, "ошибка ввода-вывода"},
      {ERROR_FILE_CORRUPT, "файловая система повреждена"},
      {ERROR_DISK_CORRUPT, "файловая система повреждена"},
      {ERROR_BAD_NETPATH, "сетевой диск недоступен"},
      {ERROR_BAD_NET_NAME, "сетевой диск недоступен"},
      {ERROR_NETNAME_DELETED, "сетевой диск недоступен"},
      {ERROR_UNEXP_NET_ERR, "сетевой диск недоступен"},
      {ERROR_NOT_SUPPORTED, "файловая система не поддерживает это действие"},
      {ERROR_INVALID_PARAMETER, "недопустимое имя или действие"},
      {ERROR_CANT_RESOLVE_FILENAME, "слишком много символических ссылок"},
      {ERROR_OPERATION_ABORTED, "действие прервано"},
  };
  for (const auto& [known, cause] : kCauses)
    if (known == static_cast<DWORD>(code)) return cause;
  return UnexpectedError("Windows " + std::to_string(code));
}

std::string CauseOfUnlistedErrno(int number) {
  return UnexpectedError("errno " + std::to_string(number));
}

}  // namespace kn::stats::os
