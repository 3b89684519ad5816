// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/owned_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/input_controls.h"
#include "ui/win32/wide_text.h"
#include "win32/accessible_reader.h"
#include "win32/canvas.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

// Moved to a monitor of another scale, the window and Windows' own controls in it take the
// model's places at that scale, and the model keeps its size: the window's new size in the
// device's pixels is never taken for the model's.
TEST(OwnedWindowTest, OnAMonitorOfAnotherScaleItsControlsStandAtTheModelsPlacesScaled) {
  test::WindowHarness harness;
  Form form{"FormHistory", 300, 200};
  Button clear{"ButtonClear", {140, 8, 150, 24}};
  form.Add(clear);
  FormWindow window(harness.app, form, {200, 150}, nullptr);
  form.SetVisible(true);
  test::Pump();
  const HWND button = FindWindowExW(window.Handle(), nullptr, L"Button", nullptr);
  ASSERT_NE(button, nullptr);
  for (const int dpi : {144, 192, 96}) {
    auto scaled = [dpi](int model) { return (2 * model * dpi + 96) / 192; };
    test::ChangeDpi(window.Handle(), dpi);
    test::Pump();
    EXPECT_EQ(form.Bounds().width, 300) << dpi << " dpi";
    EXPECT_EQ(form.Bounds().height, 200) << dpi << " dpi";
    RECT client, place;
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, scaled(300)) << dpi << " dpi";
    EXPECT_EQ(client.bottom, scaled(200)) << dpi << " dpi";
    GetWindowRect(button, &place);
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, scaled(140)) << dpi << " dpi";
    EXPECT_EQ(place.top, scaled(8)) << dpi << " dpi";
    EXPECT_EQ(place.right, scaled(290)) << dpi << " dpi";
    EXPECT_EQ(place.bottom, scaled(32)) << dpi << " dpi";
  }
}

// Windows' own drop-down list would read as the item it shows ("Все уровни"); a reader hears
// the model's name of the list instead, whichever item is chosen. COM is up, as the game's
// window has it before the history window opens.
TEST(OwnedWindowTest, ADropDownListReadsAsTheModelsNameNotItsItem) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  test::WindowHarness harness;
  Form form{"FormHistory", 300, 100};
  ComboBox levels{"ComboLevel", {10, 10, 150, 21}, {"Все уровни", "Уровень 1"}};
  levels.SetCaption("Уровень для графика результатов");
  form.Add(levels);
  {
    FormWindow window(harness.app, form, {200, 80}, nullptr);
    form.SetVisible(true);
    test::Pump();
    const HWND list = FindWindowExW(window.Handle(), nullptr, L"ComboBox", nullptr);
    ASSERT_NE(list, nullptr);
    for (const int chosen : {0, 1}) {
      levels.Choose(chosen);
      test::Pump();
      const test::Accessible object = test::ObjectOf(list, OBJID_CLIENT);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(test::Name(object.get()), "Уровень для графика результатов")
          << levels.Items()[chosen];
    }
  }
  CoUninitialize();
}

// The window of a control that Windows draws (list, button, table) is the object a reader meets
// for it, by the client's children, a hit at its place and a step into the client alike: never a
// second object of ours beside Windows' own.
TEST(OwnedWindowTest, AReaderMeetsEachOfWindowsOwnControlsOnce) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  test::WindowHarness harness;
  Form form{"FormHistory", 300, 200};
  ComboBox levels{"ComboLevel", {10, 10, 120, 21}, {"Все уровни"}};
  Button clear{"ButtonClear", {140, 8, 150, 24}};
  Grid table{"GridGames", {10, 40, 280, 150}};
  table.SetContent({"Дата"}, 0, nullptr);
  for (Control* control : std::initializer_list<Control*>{&levels, &clear, &table})
    form.Add(*control);
  {
    FormWindow window(harness.app, form, {200, 150}, nullptr);
    form.SetVisible(true);
    test::Pump();
    const test::Accessible client = test::ObjectOf(window.Handle(), OBJID_CLIENT);
    ASSERT_NE(client, nullptr);
    auto window_of = [](const test::Accessible& object) {
      HWND found = nullptr;
      return object != nullptr && SUCCEEDED(WindowFromAccessibleObject(object.get(), &found))
                 ? found
                 : nullptr;
    };
    const std::vector<test::Accessible> children = test::Children(client.get());
    for (const wchar_t* name : {L"ComboBox", L"Button", WC_LISTVIEWW}) {
      const HWND native = FindWindowExW(window.Handle(), nullptr, name, nullptr);
      ASSERT_NE(native, nullptr) << Utf8(name);
      EXPECT_EQ(
          std::ranges::count_if(
              children, [&](const test::Accessible& child) { return window_of(child) == native; }),
          1)
          << Utf8(name);
      RECT place;
      GetWindowRect(native, &place);
      VARIANT hit;
      ASSERT_EQ(
          client->accHitTest((place.left + place.right) / 2, (place.top + place.bottom) / 2, &hit),
          S_OK);
      ASSERT_EQ(hit.vt, VT_DISPATCH) << Utf8(name);
      EXPECT_EQ(window_of(test::Hold(hit.pdispVal)), native) << Utf8(name);
    }
    VARIANT first;
    ASSERT_EQ(client->accNavigate(NAVDIR_FIRSTCHILD, test::ChildId(CHILDID_SELF), &first), S_OK);
    ASSERT_EQ(first.vt, VT_DISPATCH);
    EXPECT_EQ(window_of(test::Hold(first.pdispVal)),
              FindWindowExW(window.Handle(), nullptr, L"ComboBox", nullptr));
  }
  CoUninitialize();
}

// A table's titles show whole, each in its column, at every scale: a last letter whose ink
// reaches past the width the font gives it ("Дата", "Длительность" at 100 %) is not cut.
TEST(OwnedWindowTest, ATablesTitlesShowWhole) {
  test::WindowHarness harness;
  Form form{"FormHistory", 440, 120};
  Grid table{"GridGames", {8, 8, 424, 104}};
  const std::vector<std::string> titles{"Дата", "Время", "Уровень", "Длительность"};
  table.SetContent(titles, 0, nullptr);
  form.Add(table);
  FormWindow window(harness.app, form, {200, 80}, nullptr);
  form.SetVisible(true);
  test::Pump();
  const HWND list = FindWindowExW(window.Handle(), nullptr, WC_LISTVIEWW, nullptr);
  ASSERT_NE(list, nullptr);
  const HWND header = ListView_GetHeader(list);
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  for (const int dpi : {96, 144, 192}) {
    test::ChangeDpi(window.Handle(), dpi);
    test::Pump();
    RECT all;
    GetClientRect(header, &all);
    Form sheet{"Sheet", all.right, all.bottom};
    Canvas drawn(sheet);
    SendMessageW(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn.Dc()), PRF_CLIENT);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0));
    for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
      RECT item;
      Header_GetItemRect(header, i, &item);
      const Rect strip{item.left, item.top, item.right - item.left, item.bottom - item.top};
      Canvas whole(sheet);
      SelectObject(whole.Dc(), font);
      SetTextColor(whole.Dc(), ink);
      const std::wstring title = Wide(titles[i]);
      TextOutW(whole.Dc(), item.left + 8, item.top + 2, title.c_str(),
               static_cast<int>(title.size()));
      EXPECT_EQ(drawn.Around(strip, ink).width, whole.Around(strip, ink).width)
          << titles[i] << " at " << dpi << " dpi";
    }
  }
}

}  // namespace
}  // namespace kn::ui::win32
