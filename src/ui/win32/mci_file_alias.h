// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kn::ui::win32 {

// MCI reads its files through the multimedia file functions, which may spell the name in the
// system's narrow code page (Wine does, and opens at most 127 characters): there "Фон\Гром.wav"
// is not found unless the code page is Cyrillic. An alias is a short plain-ASCII name for
// such a file, which the game's own file procedure opens by its full UTF-16 path. It stands
// for the file as long as it lives; an MCI device opened by it must not outlive it.
class MciFileAlias {
 public:
  explicit MciFileAlias(const std::wstring& path);
  ~MciFileAlias();
  MciFileAlias(const MciFileAlias&) = delete;
  MciFileAlias& operator=(const MciFileAlias&) = delete;

  const std::wstring& Name() const { return name_; }

 private:
  unsigned id_;
  std::wstring name_;
};

}  // namespace kn::ui::win32
