// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/uia_notification.h"

#include <ole2.h>

namespace kn::ui::win32 {
namespace {

// uiautomationcore.dll's own values (NotificationKind_Other, NotificationProcessing_All).
constexpr int kKindOther = 4;
constexpr int kProcessAll = 2;

// The provider is UI Automation's own for the window (UiaHostProviderFromHwnd): the news needs
// a source, and the window is one every reader knows.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

struct Automation {
  HostProviderFromHwnd host_provider = nullptr;
  RaiseNotificationEvent raise = nullptr;
};

const Automation& LoadAutomation() {
  static const Automation automation = [] {
    Automation found;
    const HMODULE core =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (core == nullptr) return found;
    found.host_provider = reinterpret_cast<HostProviderFromHwnd>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
    found.raise = reinterpret_cast<RaiseNotificationEvent>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    return found;
  }();
  return automation;
}

}  // namespace

void RaiseUiaNotification(HWND window, const std::wstring& news) {
  const Automation& automation = LoadAutomation();
  if (automation.host_provider == nullptr || automation.raise == nullptr || news.empty()) return;
  IUnknown* provider = nullptr;
  if (FAILED(automation.host_provider(window, &provider)) || provider == nullptr) return;
  const BSTR text = SysAllocString(news.c_str());
  // One activity for all the game's news: a reader may group them or let a setting mute them.
  const BSTR activity = SysAllocString(L"krestiki-noliki.news");
  automation.raise(provider, kKindOther, kProcessAll, text, activity);
  SysFreeString(activity);
  SysFreeString(text);
  provider->Release();
}

}  // namespace kn::ui::win32
