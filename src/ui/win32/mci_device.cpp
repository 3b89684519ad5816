// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_device.h"

#include <digitalv.h>

namespace kn::ui::win32 {
namespace {

template <typename Parameters>
bool Send(MCIDEVICEID id, UINT command, DWORD flags, Parameters& parameters) {
  return mciSendCommandW(id, command, flags, reinterpret_cast<DWORD_PTR>(&parameters)) == 0;
}

}  // namespace

std::unique_ptr<MciDevice> MciDevice::OpenSound(const std::wstring& path) {
  MCI_OPEN_PARMSW open{};
  open.lpstrElementName = path.c_str();
  if (!Send(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, open)) return nullptr;
  return std::unique_ptr<MciDevice>(new MciDevice(open.wDeviceID));
}

std::unique_ptr<MciDevice> MciDevice::OpenClip(const std::wstring& path, HWND parent,
                                               DWORD style) {
  MCI_DGV_OPEN_PARMSW open{};
  // Only read, though the structure's older declaration says otherwise.
  open.lpstrDeviceType = const_cast<wchar_t*>(L"avivideo");
  open.lpstrElementName = const_cast<wchar_t*>(path.c_str());
  open.hWndParent = parent;
  open.dwStyle = style;
  if (!Send(0, MCI_OPEN,
            MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_DGV_OPEN_PARENT | MCI_DGV_OPEN_WS | MCI_WAIT,
            open))
    return nullptr;
  return std::unique_ptr<MciDevice>(new MciDevice(open.wDeviceID));
}

MciDevice::~MciDevice() {
  MCI_GENERIC_PARMS close{};
  Send(id_, MCI_CLOSE, MCI_WAIT, close);
}

void MciDevice::Play(bool repeat) {
  // A clip already playing would not start again from the start.
  if (Playing()) Stop();
  MCI_DGV_PLAY_PARMS play{};
  play.dwFrom = 0;
  Send(id_, MCI_PLAY, MCI_FROM | (repeat ? MCI_DGV_PLAY_REPEAT : 0), play);
}

void MciDevice::Stop() {
  MCI_GENERIC_PARMS stop{};
  Send(id_, MCI_STOP, MCI_WAIT, stop);
}

DWORD_PTR MciDevice::Status(DWORD item) const {
  MCI_STATUS_PARMS status{};
  status.dwItem = item;
  return Send(id_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, status) ? status.dwReturn : 0;
}

DWORD MciDevice::Mode() const {
  return static_cast<DWORD>(Status(MCI_STATUS_MODE));
}

bool MciDevice::Playing() const {
  return Mode() == MCI_MODE_PLAY;
}

DWORD MciDevice::Position() const {
  return static_cast<DWORD>(Status(MCI_STATUS_POSITION));
}

HWND MciDevice::Window() const {
  return reinterpret_cast<HWND>(Status(MCI_DGV_STATUS_HWND));
}

SIZE MciDevice::FrameSize() const {
  MCI_DGV_RECT_PARMS where{};
  if (!Send(id_, MCI_WHERE, MCI_DGV_WHERE_SOURCE | MCI_WAIT, where)) return {0, 0};
  // MCI's rectangles hold the width and height where others hold the right and bottom edges;
  // the source starts at the corner, where both readings agree.
  return {where.rc.right, where.rc.bottom};
}

}  // namespace kn::ui::win32
