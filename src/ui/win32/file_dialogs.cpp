// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/file_dialogs.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>

#include "ui/typed_file_name.h"
#include "ui/win32/message_box.h"
#include "ui/win32/modal_scope.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// One control of the common dialog, by its id, with its text for opening and for saving.
struct Label {
  int id;
  const wchar_t* open;
  const wchar_t* save;
};
constexpr Label kLabels[] = {
    {IDOK, L"Открыть", L"Сохранить"},       {IDCANCEL, L"Отмена", L"Отмена"},
    {stc4, L"Папка:", L"Папка:"},           {stc3, L"Имя файла:", L"Имя файла:"},
    {stc2, L"Тип файлов:", L"Тип файлов:"},
};

// The longest path the dialog itself takes: it joins its folder and the typed name in a buffer
// of MAX_PATH and, under Wine, overruns it and crashes before the hook is asked. So a longer
// path is refused as the button is pressed, on every system alike.
constexpr std::size_t kLongestPath = MAX_PATH - 1;
constexpr UINT_PTR kLengthCheckId = 1;

// What the dialog tells in a buffer the caller gives, taken whole however long it is.
std::wstring DialogText(HWND dialog, UINT message) {
  std::wstring text(32768, L'\0');
  SendMessageW(dialog, message, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::wcslen(text.c_str()));
  return text;
}

std::string TypedName(HWND dialog) {
  return Utf8(DialogText(dialog, CDM_GETSPEC));
}

std::wstring WindowText(HWND window) {
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  return text;
}

// Sits before the dialog's own handling of its button (and of Enter, which presses it).
LRESULT CALLBACK LengthCheck(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                             DWORD_PTR request) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(dialog, LengthCheck, kLengthCheckId);
  } else if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
    const wchar_t* extension = reinterpret_cast<const OPENFILENAMEW*>(request)->lpstrDefExt;
    const std::string refusal =
        RefusalOfLength(TypedName(dialog), Utf8(DialogText(dialog, CDM_GETFOLDERPATH)),
                        extension != nullptr ? Utf8(extension) : "", kLongestPath);
    if (!refusal.empty()) {
      RussianMessageBox(dialog, Wide(refusal), WindowText(dialog), MB_OK | MB_ICONWARNING);
      return 0;  // the dialog stays open
    }
  }
  return DefSubclassProc(dialog, message, wparam, lparam);
}

// The dialog's own window is the parent of the hook's child dialog.
UINT_PTR CALLBACK Hook(HWND child, UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY) return 0;
  const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lparam);
  const HWND dialog = GetParent(child);
  const bool save = notice->lpOFN->lCustData != 0;
  if (notice->hdr.code == CDN_INITDONE) {
    for (const Label& label : kLabels)
      SendMessageW(dialog, CDM_SETCONTROLTEXT, label.id,
                   reinterpret_cast<LPARAM>(save ? label.save : label.open));
    SetWindowSubclass(dialog, LengthCheck, kLengthCheckId,
                      reinterpret_cast<DWORD_PTR>(notice->lpOFN));
  } else if (notice->hdr.code == CDN_FILEOK) {
    const std::string refusal = RefusalOfCharacters(TypedName(dialog));
    if (refusal.empty()) return 0;
    RussianMessageBox(dialog, Wide(refusal), WindowText(dialog), MB_OK | MB_ICONWARNING);
    SetWindowLongPtrW(child, DWLP_MSGRESULT, 1);  // the dialog stays open
    return 1;
  }
  return 0;
}

// Makes a relative folder absolute against the current directory; when the call returns 0, the
// folder comes back as it was given.
std::wstring FullPath(const std::wstring& folder) {
  wchar_t full[MAX_PATH] = L"";
  return GetFullPathNameW(folder.c_str(), MAX_PATH, full, nullptr) > 0 ? full : folder;
}

}  // namespace

// The strings below are locals that must outlive the call, since request holds only pointers into
// them.
std::optional<std::string> DialogHost::Run(const FileDialog& dialog) {
  const FileDialog::Settings& settings = dialog.GetSettings();
  const bool save = settings.kind == FileDialog::Kind::kSave;
  std::wstring filters;
  // Windows reads pairs of description and pattern, each ended by a null, and one more null ends
  // the list: "Text", "*.txt" becomes Text\0*.txt\0\0. The nulls are added as characters, because
  // a string literal would stop at them.
  for (const FileFilter& filter : settings.filters)
    filters += Wide(filter.description) + L'\0' + Wide(filter.pattern) + L'\0';
  filters += L'\0';
  std::wstring extension = Wide(settings.default_ext);
  std::transform(extension.begin(), extension.end(), extension.begin(), towlower);
  const std::wstring title = Wide(settings.title);
  const std::wstring folder = FullPath(Wide(settings.initial_dir));
  std::wstring file = Wide(dialog.FileName());
  // The buffer carries the proposed name in and the chosen path out, so it needs room beyond the
  // name: 8 characters still get 32768, while 40000 get 40001, the name and its null.
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');

  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner_;
  request.lpstrFilter = filters.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  request.lpstrInitialDir = folder.c_str();
  request.lpstrTitle = title.c_str();
  request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // The hook gets a child dialog of its own, as Hook expects, only with OFN_EXPLORER beside
  // OFN_ENABLEHOOK. Saving asks before replacing a file; opening accepts existing files only.
  request.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                  OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  request.lpfnHook = Hook;
  request.lCustData = save;
  // Stands until Run returns, so it spans the whole time the dialog is open.
  const ModalScope modal(owner_);
  const BOOL chosen = save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
  // Zero means cancelled or failed; the caller gets the same empty result for both.
  if (!chosen) return std::nullopt;
  // Through c_str, so that the text ends at the first null and the rest of the large buffer stays
  // out of the result.
  return Utf8(file.c_str());
}

}  // namespace kn::ui::win32
