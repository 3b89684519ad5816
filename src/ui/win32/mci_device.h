// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/win32/mci_file_alias.h"

namespace kn::ui::win32 {

// One open device of Windows' media layer (MCI): a sound, a piece of music or a clip. An MCI
// device belongs to the thread that opened it, so each is made, used and closed on one
// thread. Failures are no errors here: a device that cannot be opened is not made, and one
// that cannot play stays quiet.
class MciDevice {
 public:
  // A sound (.wav) or music (.mid) on the device for its kind; nullptr when MCI cannot open it.
  static std::unique_ptr<MciDevice> OpenSound(const std::wstring& path);
  // A clip (.avi) drawn into window, which may belong to another thread: MCI's own window for
  // it stays hidden and apart from every other window.
  static std::unique_ptr<MciDevice> OpenClip(const std::wstring& path, HWND window);
  ~MciDevice();
  MciDevice(const MciDevice&) = delete;
  MciDevice& operator=(const MciDevice&) = delete;

  // From the start, without waiting for the end; a repeated one comes round without end.
  void Play(bool repeat);
  void Stop();
  bool Playing() const;
  // MCI's mode (MCI_MODE_PLAY, MCI_MODE_STOP, ...), and where it is in the device's own unit.
  DWORD Mode() const;
  DWORD Position() const;
  // The clip's own size, and where in its window it is drawn (at that size unless placed).
  SIZE FrameSize() const;
  Rect Picture() const;
  void Place(const Rect& picture);

 private:
  template <typename Parameters>
  static std::unique_ptr<MciDevice> Open(const std::wstring& path, Parameters parameters,
                                         DWORD flags);
  MciDevice(MCIDEVICEID id, std::unique_ptr<MciFileAlias> alias)
      : id_(id), alias_(std::move(alias)) {}
  DWORD_PTR Status(DWORD item) const;

  MCIDEVICEID id_;
  std::unique_ptr<MciFileAlias> alias_;  // the name it was opened by, when not its own
};

}  // namespace kn::ui::win32
