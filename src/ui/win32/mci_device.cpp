// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_device.h"

#include <digitalv.h>

#include <cwchar>

namespace kn::ui::win32 {
namespace {

template <typename Parameters>
bool Send(MCIDEVICEID id, UINT command, DWORD flags, Parameters& parameters) {
  return mciSendCommandW(id, command, flags, reinterpret_cast<DWORD_PTR>(&parameters)) == 0;
}

// The device for each kind of file the game plays, by extension; MCI's own table is not
// asked, since an aliased file's name has no extension of its kind.
const wchar_t* DeviceFor(const std::wstring& path) {
  static const struct {
    const wchar_t* extension;
    const wchar_t* device;
  } kDevices[] = {{L".wav", L"waveaudio"}, {L".mid", L"sequencer"}, {L".avi", L"avivideo"}};
  const std::size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return nullptr;
  for (const auto& [extension, device] : kDevices)
    if (_wcsicmp(path.c_str() + dot, extension) == 0) return device;
  return nullptr;
}

}  // namespace

template <typename Parameters>
std::unique_ptr<MciDevice> MciDevice::Open(const std::wstring& path, Parameters parameters,
                                           DWORD flags) {
  const wchar_t* device = DeviceFor(path);
  if (device == nullptr) return nullptr;
  // The structures' older declarations take writable strings; MCI only reads them.
  parameters.lpstrDeviceType = const_cast<wchar_t*>(device);
  parameters.lpstrElementName = const_cast<wchar_t*>(path.c_str());
  flags |= MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT;
  if (Send(0, MCI_OPEN, flags, parameters))
    return std::unique_ptr<MciDevice>(new MciDevice(parameters.wDeviceID, nullptr));
  // Not found by its own name: perhaps MCI cannot spell it, so once more by an alias.
  auto alias = std::make_unique<MciFileAlias>(path);
  parameters.lpstrElementName = const_cast<wchar_t*>(alias->Name().c_str());
  if (Send(0, MCI_OPEN, flags, parameters))
    return std::unique_ptr<MciDevice>(new MciDevice(parameters.wDeviceID, std::move(alias)));
  return nullptr;
}

std::unique_ptr<MciDevice> MciDevice::OpenSound(const std::wstring& path) {
  return Open(path, MCI_OPEN_PARMSW{}, 0);
}

std::unique_ptr<MciDevice> MciDevice::OpenClip(const std::wstring& path, HWND window) {
  std::unique_ptr<MciDevice> clip = Open(path, MCI_DGV_OPEN_PARMSW{}, 0);
  if (clip == nullptr) return nullptr;
  MCI_DGV_WINDOW_PARMSW drawn_in{};
  drawn_in.hWnd = window;
  // A window already gone would leave MCI showing the clip in a window of its own.
  if (!Send(clip->id_, MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_WAIT, drawn_in) || !IsWindow(window))
    return nullptr;
  return clip;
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

SIZE MciDevice::FrameSize() const {
  MCI_DGV_RECT_PARMS where{};
  if (!Send(id_, MCI_WHERE, MCI_DGV_WHERE_SOURCE | MCI_WAIT, where)) return {0, 0};
  // MCI's rectangles hold the width and height where others hold the right and bottom edges;
  // the source starts at the corner, where both readings agree.
  return {where.rc.right, where.rc.bottom};
}

Rect MciDevice::Picture() const {
  MCI_DGV_RECT_PARMS where{};
  if (!Send(id_, MCI_WHERE, MCI_DGV_WHERE_DESTINATION | MCI_WAIT, where)) return {};
  return {where.rc.left, where.rc.top, where.rc.right, where.rc.bottom};
}

void MciDevice::Place(const Rect& picture) {
  MCI_DGV_PUT_PARMS put{};
  put.rc = {picture.left, picture.top, picture.width, picture.height};
  Send(id_, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT | MCI_WAIT, put);
}

}  // namespace kn::ui::win32
