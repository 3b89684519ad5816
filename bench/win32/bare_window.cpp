// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Win32 program with the game's window furniture costs: a window with a menu bar
// of three menus and a status bar, the game's client size at start, linked as the game is.
// The game's start-up and idle figures under Wine are judged against this.
#include <windows.h>
// The common controls' declarations need <windows.h> before them.
#include <commctrl.h>

#include <initializer_list>

namespace {

constexpr int kClientWidth = 283, kClientHeight = 376;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HMENU MenuBar() {
  const HMENU bar = CreateMenu();
  for (const wchar_t* title : {L"Файл", L"Вид", L"Справка"}) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Первый");
    AppendMenuW(menu, MF_STRING, 2, L"Второй");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 3, L"Третий");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
  }
  return bar;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int main() {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = L"BareWindow";
  RegisterClassW(&window_class);
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRect(&frame, kStyle, TRUE);
  const HWND window =
      CreateWindowExW(0, L"BareWindow", L"Пустое окно", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      frame.right - frame.left, frame.bottom - frame.top, nullptr, MenuBar(),
                      window_class.hInstance, nullptr);
  const HWND status = CreateWindowExW(0, STATUSCLASSNAMEW, L"Готово", WS_CHILD | WS_VISIBLE, 0, 0,
                                      0, 0, window, nullptr, window_class.hInstance, nullptr);
  SendMessageW(status, WM_SIZE, 0, 0);
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
