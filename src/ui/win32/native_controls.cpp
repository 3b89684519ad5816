// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/native_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/column_widths.h"
#include "ui/input_controls.h"
#include "ui/view_binding.h"
#include "ui/win32/named_accessible.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// Makes Windows' child controls for the model's combo boxes, buttons and grids and keeps the two
// in step. NativeControl::For picks the wrapper by the control's type; its constructor makes the
// window, sets it up and calls Bind, whose callback places the window, shows or hides it and then
// calls Sync. The other way, Command sends choices and clicks to the model through app_.Dispatch,
// while the grid's Notify reads the requested cell text straight from the model.
constexpr DWORD kChildStyle = WS_CHILD | WS_TABSTOP;
constexpr int kDroppedListHeight = 160;  // the list a combo box drops, below its face
constexpr int kCellPadding = 20;         // around a list view title's text, as Windows leaves

HWND MakeChild(const wchar_t* window_class, DWORD style, DWORD ex_style, HWND parent,
               const Control& control) {
  // Made without a size and without WS_VISIBLE: the callback set up in Bind gives it its place and
  // shows it.
  const HWND window =
      CreateWindowExW(ex_style, window_class, Wide(control.Caption()).c_str(), kChildStyle | style,
                      0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) throw std::runtime_error("a control of the window could not be made");
  return window;
}

class NativeComboBox : public NativeControl {
 public:
  NativeComboBox(Application& app, ComboBox& combo, HWND parent, HFONT font, const DpiScale& scale)
      : NativeControl(app, combo,
                      MakeChild(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, 0, parent, combo),
                      font, scale),
        combo_(combo) {
    // Filled before Bind, since Sync selects by index and the item must be there to be selected.
    for (const std::string& item : combo_.Items())
      SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    NameForReaders(window_, Wide(combo_.AccessibleName()));
    Bind();
  }
  void Command(WORD code) override {
    // Windows sends this for the user's choice but not for CB_SETCURSEL, so Sync does not echo
    // back into the model.
    if (code != CBN_SELCHANGE) return;
    // Read now and captured by value, so that the model gets the choice as it stood at the
    // notification.
    const auto chosen = static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0));
    app_.Dispatch([this, chosen] { combo_.Choose(chosen); });
  }

 private:
  void Sync() override { SendMessageW(window_, CB_SETCURSEL, combo_.ItemIndex(), 0); }
  int HeightBelow() const override { return kDroppedListHeight; }
  ComboBox& combo_;
};

class NativeButton : public NativeControl {
 public:
  NativeButton(Application& app, Button& button, HWND parent, HFONT font, const DpiScale& scale)
      : NativeControl(app, button, MakeChild(WC_BUTTONW, BS_PUSHBUTTON, 0, parent, button), font,
                      scale) {
    Bind();
  }
  void Command(WORD code) override {
    if (code == BN_CLICKED) app_.Dispatch([this] { control_.Click(); });
  }

 private:
  void Sync() override { SetWindowTextW(window_, Wide(control_.Caption()).c_str()); }
};

// Whole rows selected, a grid between the cells; the rows come from the model as drawn.
class NativeGrid : public NativeControl {
 public:
  NativeGrid(Application& app, Grid& grid, HWND parent, HFONT font, const DpiScale& scale)
      : NativeControl(
            app, grid,
            MakeChild(WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                      WS_EX_CLIENTEDGE, parent, grid),
            font, scale),
        grid_(grid) {
    ListView_SetExtendedListViewStyle(
        window_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    Bind();
  }
  LRESULT Notify(const NMHDR& header) override {
    if (header.code != LVN_GETDISPINFOW) return 0;
    // The header is the first member of the larger structure, and the answer is written into that
    // structure, hence the casts.
    LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item;
    // Without room for even the terminator, cchTextMax - 1 below would be negative and turn into a
    // huge size.
    if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0) return 0;
    const std::wstring text = Wide(grid_.Cell(item.iItem, item.iSubItem));
    // Cut to fit with its terminator: for a buffer of 260, a text of 300 gives 259 characters and
    // the null at index 259.
    const std::size_t length = std::min<std::size_t>(text.size(), item.cchTextMax - 1);
    text.copy(item.pszText, length);
    item.pszText[length] = L'\0';
    return 0;
  }

 private:
  void Sync() override {
    if (grid_.Content() != content_) {
      content_ = grid_.Content();
      SetColumns();
      // A new content is new rows: the list shows them from the top, as the model orders them.
      ListView_SetItemCountEx(window_, grid_.RowCount(), 0);
      if (grid_.RowCount() > 0) ListView_EnsureVisible(window_, 0, FALSE);
    }
    FitColumns();
  }
  void SetColumns() {
    while (ListView_DeleteColumn(window_, 0)) {
    }
    int index = 0;
    for (const std::string& title : grid_.Columns()) {
      // Wine's header clips a title to the width it measures for it, not to its column, and so
      // cuts the last letter whose ink reaches past its advance; a space after the title gives
      // that ink room. Windows draws the title in its whole column, where the space is nothing.
      std::wstring text = Wide(title) + L' ';
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_SUBITEM;
      column.pszText = text.data();
      column.iSubItem = index;
      ListView_InsertColumn(window_, index++, &column);
    }
  }
  // Each column as wide as its title and its first row need, shared out over the list's width.
  void FitColumns() {
    std::vector<int> needed;
    for (std::size_t i = 0; i < grid_.Columns().size(); ++i) {
      const std::wstring title = Wide(grid_.Columns()[i]);
      const std::wstring first =
          grid_.RowCount() > 0 ? Wide(grid_.Cell(0, static_cast<int>(i))) : L"";
      needed.push_back(std::max(ListView_GetStringWidth(window_, title.c_str()),
                                ListView_GetStringWidth(window_, first.c_str())) +
                       scale_.ToDevice(kCellPadding));
    }
    RECT client;
    GetClientRect(window_, &client);
    int width = client.right;
    if ((GetWindowLongW(window_, GWL_STYLE) & WS_VSCROLL) == 0)
      width -= SystemMetric(SM_CXVSCROLL, scale_);  // for the bar that a longer list brings
    const std::vector<int> widths = ShareOutColumns(needed, width);
    for (std::size_t i = 0; i < widths.size(); ++i)
      ListView_SetColumnWidth(window_, static_cast<int>(i), widths[i]);
  }

  Grid& grid_;
  // The Content() last shown; while it stays equal, Sync leaves columns and rows alone.
  int content_ = -1;
};

}  // namespace

std::unique_ptr<NativeControl> NativeControl::For(Application& app, Control& control, HWND parent,
                                                  HFONT font, const DpiScale& scale) {
  // The classes of the common controls, version 6 by the exe's manifest, are made known once.
  [[maybe_unused]] static const bool registered = [] {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  if (auto* combo = dynamic_cast<ComboBox*>(&control))
    return std::make_unique<NativeComboBox>(app, *combo, parent, font, scale);
  if (auto* button = dynamic_cast<Button*>(&control))
    return std::make_unique<NativeButton>(app, *button, parent, font, scale);
  if (auto* grid = dynamic_cast<Grid*>(&control))
    return std::make_unique<NativeGrid>(app, *grid, parent, font, scale);
  return nullptr;
}

// Does not call Bind: Sync and HeightBelow are virtual and reach the derived class only once its
// own constructor runs. The window does not own the font, which must outlive its use here.
NativeControl::NativeControl(Application& app, Control& control, HWND window, HFONT font,
                             const DpiScale& scale)
    : app_(app), control_(control), window_(window), scale_(scale) {
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// scale_ refers to the parent's scale, so the parent must update that first; Changed then places
// the window by it.
void NativeControl::Rescale(HFONT font) {
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  binding_->Changed();
}

NativeControl::~NativeControl() {
  // The binding goes first, so that no change of the model reaches a destroyed window.
  binding_.reset();
  DestroyWindow(window_);
}

void NativeControl::Bind() {
  binding_ = std::make_unique<ViewBinding>(control_, [this] {
    const Rect& b = control_.Bounds();
    // A combo box's height includes its dropped list: a face of 24 gives 24 + 160 = 184 model
    // pixels, or 276 at 150%.
    const RECT place = scale_.ToDevice(Rect{b.left, b.top, b.width, b.height + HeightBelow()});
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(window_, control_.Shown() ? SW_SHOWNA : SW_HIDE);
    // Last, because the grid fits its columns to the client width just set.
    Sync();
  });
}

}  // namespace kn::ui::win32
