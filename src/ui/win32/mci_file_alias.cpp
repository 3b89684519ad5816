// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_file_alias.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace kn::ui::win32 {
namespace {

// An alias reads "kn.KNW+<id>": the extension before the plus picks the file procedure, which
// gets the whole name and finds the path by the number after it.
constexpr wchar_t kPrefix[] = L"kn.KNW+";
const FOURCC kProcedureCode = mmioFOURCC('K', 'N', 'W', ' ');

struct Aliases {
  std::mutex mutex;
  std::map<unsigned, std::wstring> paths;
  unsigned last = 0;
};

Aliases& AllAliases() {
  static Aliases aliases;
  return aliases;
}

// The name as the procedure gets it: narrow, as the procedure is installed, though a system
// that passes names on unmapped would hand over the wide one as given. It is ASCII either way.
std::string NarrowName(const void* given) {
  const auto* bytes = static_cast<const char*>(given);
  if (bytes == nullptr) return {};
  if (bytes[0] == 0 || bytes[1] != 0) return bytes;
  std::string name;
  for (const wchar_t* wide = static_cast<const wchar_t*>(given); *wide != 0; ++wide)
    name += static_cast<char>(*wide);
  return name;
}

std::wstring PathOf(const void* given) {
  const std::string name = NarrowName(given);
  const char* plus = std::strchr(name.c_str(), '+');
  if (plus == nullptr) return {};
  const unsigned id = static_cast<unsigned>(std::strtoul(plus + 1, nullptr, 10));
  Aliases& aliases = AllAliases();
  std::lock_guard lock(aliases.mutex);
  const auto it = aliases.paths.find(id);
  return it == aliases.paths.end() ? std::wstring() : it->second;
}

// The file procedure: reads an aliased file with the wide API. MCI only reads.
LRESULT CALLBACK ReadAliasedFile(LPSTR state, UINT message, LPARAM first, LPARAM second) {
  auto* info = reinterpret_cast<MMIOINFO*>(state);
  HANDLE file = ULongToHandle(info->adwInfo[0]);
  switch (message) {
    case MMIOM_OPEN: {
      const std::wstring path = PathOf(reinterpret_cast<const void*>(first));
      if (path.empty() || (info->dwFlags & MMIO_RWMODE) != MMIO_READ) return MMIOERR_CANNOTOPEN;
      file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file == INVALID_HANDLE_VALUE) return MMIOERR_CANNOTOPEN;
      // Kernel handles fit in 32 bits, which is all the structure has room for.
      info->adwInfo[0] = HandleToULong(file);
      info->lDiskOffset = 0;
      return MMSYSERR_NOERROR;
    }
    case MMIOM_CLOSE:
      CloseHandle(file);
      return 0;
    case MMIOM_READ: {
      DWORD read = 0;
      if (!ReadFile(file, reinterpret_cast<void*>(first), static_cast<DWORD>(second), &read,
                    nullptr))
        return -1;
      info->lDiskOffset += static_cast<LONG>(read);
      return read;
    }
    case MMIOM_SEEK: {
      constexpr DWORD kMethods[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};  // by SEEK_SET, ...
      LARGE_INTEGER to, at;
      to.QuadPart = static_cast<LONG>(first);
      if (second < SEEK_SET || second > SEEK_END ||
          !SetFilePointerEx(file, to, &at, kMethods[second]))
        return -1;
      info->lDiskOffset = static_cast<LONG>(at.QuadPart);
      return info->lDiskOffset;
    }
    default:
      return -1;
  }
}

}  // namespace

MciFileAlias::MciFileAlias(const std::wstring& path) {
  // Installed for the whole process (the "global" flag), since MCI's drivers open the file.
  static const bool installed = mmioInstallIOProcA(kProcedureCode, ReadAliasedFile,
                                                   MMIO_INSTALLPROC | MMIO_GLOBALPROC) != nullptr;
  (void)installed;
  Aliases& aliases = AllAliases();
  std::lock_guard lock(aliases.mutex);
  id_ = ++aliases.last;
  aliases.paths.emplace(id_, path);
  name_ = kPrefix + std::to_wstring(id_);
}

MciFileAlias::~MciFileAlias() {
  Aliases& aliases = AllAliases();
  std::lock_guard lock(aliases.mutex);
  aliases.paths.erase(id_);
}

}  // namespace kn::ui::win32
