// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/accessible_object.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "ui/accessible_geometry.h"
#include "ui/accessible_ids.h"
#include "ui/win32/accessible_tree.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// A reader's words for what the default action does.
constexpr wchar_t kPress[] = L"Нажать";
constexpr wchar_t kSwitch[] = L"Переключить";

HRESULT ReturnText(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  *out = SysAllocString(text.c_str());
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

void SetLong(VARIANT* out, long value) {
  out->vt = VT_I4;
  out->lVal = value;
}

class AccessibleObject final : public IAccessible {
 public:
  AccessibleObject(std::shared_ptr<const AccessibleWindow> window, Control& control)
      : window_(std::move(window)), control_(control) {}

  // IUnknown. The interfaces' ids by __uuidof: MinGW's oleacc import library has a code stub,
  // not the GUID, under the name IID_IAccessible.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (iid != __uuidof(IUnknown) && iid != __uuidof(IDispatch) && iid != __uuidof(IAccessible)) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: readers call the methods themselves; there is no type library to script by.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (control_.Parent() == nullptr)  // the client area's parent is the window's frame
      return AccessibleObjectFromWindow(window_->window, static_cast<DWORD>(OBJID_WINDOW),
                                        __uuidof(IDispatch), reinterpret_cast<void**>(parent));
    *parent = NewAccessibleObject(window_, *control_.Parent());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<LONG>(AccessibleChildren(control_).size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    if (target == &control_) return E_INVALIDARG;
    *out = ObjectOfControl(window_, *target);
    return *out != nullptr ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    // The client area's name is the form's, the window's title.
    return ReturnText(Wide(target->AccessibleName()), name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override {
    return NoSuchMember(value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override {
    return NoSuchMember(description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    VariantInit(role);
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    SetLong(role, MsaaRole(*target));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    VariantInit(state);
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    SetLong(state, MsaaStateOf(*window_, *target));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return NoSuchMember(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG*) override {
    return NoSuchMember(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* keys) override {
    return NoSuchMember(keys);
  }
  // The control with the keyboard's focus, while the window has it.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    VariantInit(focus);
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    const Control* focused = window_->focused();
    if (focused == &control_ ||
        (focused == nullptr && control_.Parent() == nullptr && GetFocus() == window_->window)) {
      SetLong(focus, CHILDID_SELF);
    } else if (focused != nullptr && control_.Parent() == nullptr) {
      Give(const_cast<Control*>(focused), focus);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    VariantInit(selection);
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    switch (DefaultActionOf(*target)) {
      case AccessibleAction::kPress:
        return ReturnText(kPress, action);
      case AccessibleAction::kSwitch:
        return ReturnText(kSwitch, action);
      case AccessibleAction::kNone:
        break;
    }
    return NoSuchMember(action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
      return E_POINTER;
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    const RECT screen = window_->to_screen(AccessibleBounds(*target, window_->tab_rows));
    *left = screen.left;
    *top = screen.top;
    *width = screen.right - screen.left;
    *height = screen.bottom - screen.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    VariantInit(end);
    Control* from = nullptr;
    if (const HRESULT found = Resolve(start, from); FAILED(found)) return found;
    int step = 0;
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
      case NAVDIR_LASTCHILD: {
        const std::vector<Control*> children = AccessibleChildren(*from);
        if (children.empty()) return S_FALSE;
        return Give(direction == NAVDIR_FIRSTCHILD ? children.front() : children.back(), end);
      }
      case NAVDIR_NEXT:
      case NAVDIR_DOWN:
      case NAVDIR_RIGHT:
        step = 1;
        break;
      case NAVDIR_PREVIOUS:
      case NAVDIR_UP:
      case NAVDIR_LEFT:
        step = -1;
        break;
      default:
        return E_INVALIDARG;
    }
    if (from->Parent() == nullptr) return WindowsOwn()->accNavigate(direction, start, end);
    Control* next = AccessibleNeighbour(*from, step);
    return next != nullptr ? Give(next, end) : S_FALSE;
  }
  // The frontmost object at a point of the screen, the deepest that holds it.
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    if (hit == nullptr) return E_POINTER;
    VariantInit(hit);
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    const Control* deepest = AccessibleHitTest(
        control_, [this, x, y](const Control& node) { return Holds(node, x, y); });
    if (deepest == nullptr) return S_FALSE;
    if (deepest == &control_)
      SetLong(hit, CHILDID_SELF);
    else
      Give(const_cast<Control*>(deepest), hit);
    return S_OK;
  }
  // A press goes the way of a click, through the model, which refuses it while a modal box
  // blocks the window.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    Control* target = nullptr;
    if (const HRESULT found = Resolve(child, target); FAILED(found)) return found;
    if (DefaultActionOf(*target) == AccessibleAction::kNone) return DISP_E_MEMBERNOTFOUND;
    return DoDefaultAction(*target, *window_->dispatcher) ? S_OK : E_ACCESSDENIED;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~AccessibleObject() {
    if (windows_own_ != nullptr) windows_own_->Release();
  }

  bool Connected() const { return window_->form != nullptr && IsWindow(window_->window); }

  // The object a child id names: CHILDID_SELF this one, a positive id the child at that
  // place, and at the window's client area a negative id any control (ui/accessible_ids.h).
  HRESULT Resolve(const VARIANT& child, Control*& target) const {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) {
      target = &control_;
    } else if (child.lVal > 0) {
      const std::vector<Control*> children = AccessibleChildren(control_);
      if (static_cast<std::size_t>(child.lVal) <= children.size())
        target = children[static_cast<std::size_t>(child.lVal - 1)];
    } else if (control_.Parent() == nullptr) {
      target = ControlOfAccessibleId(*window_->form, static_cast<int>(-child.lVal));
    }
    return target != nullptr ? S_OK : E_INVALIDARG;
  }

  bool Holds(const Control& control, LONG x, LONG y) const {
    const RECT screen = window_->to_screen(AccessibleBounds(control, window_->tab_rows));
    return x >= screen.left && x < screen.right && y >= screen.top && y < screen.bottom;
  }

  HRESULT Give(Control* control, VARIANT* out) const {
    out->pdispVal = ObjectOfControl(window_, *control);
    if (out->pdispVal == nullptr) return E_FAIL;
    out->vt = VT_DISPATCH;
    return S_OK;
  }

  static HRESULT NoSuchMember(BSTR* out) {
    if (out != nullptr) *out = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }

  // Windows' own object of the client area, which knows the client's neighbours in the frame.
  IAccessible* WindowsOwn() {
    if (windows_own_ == nullptr)
      CreateStdAccessibleObject(window_->window, OBJID_CLIENT, __uuidof(IAccessible),
                                reinterpret_cast<void**>(&windows_own_));
    return windows_own_;
  }

  std::atomic<ULONG> references_{1};
  std::shared_ptr<const AccessibleWindow> window_;
  Control& control_;
  IAccessible* windows_own_ = nullptr;
};

}  // namespace

IAccessible* NewAccessibleObject(std::shared_ptr<const AccessibleWindow> window, Control& control) {
  return new AccessibleObject(std::move(window), control);
}

IDispatch* ObjectOfControl(std::shared_ptr<const AccessibleWindow> window, Control& control) {
  const HWND native = window->native ? window->native(control) : nullptr;
  if (native == nullptr) return NewAccessibleObject(std::move(window), control);
  IDispatch* own = nullptr;
  AccessibleObjectFromWindow(native, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                             reinterpret_cast<void**>(&own));
  return own;
}

// The model's state, and what only Windows knows: the window itself has the focus where none of
// its controls has it.
long MsaaStateOf(const AccessibleWindow& window, const Control& control) {
  AccessibleState state = AccessibleStateOf(control, window.focused());
  if (AccessibleRoleOf(control) == AccessibleRole::kWindow)
    state.focused = GetFocus() == window.window && window.focused() == nullptr;
  return MsaaState(state);
}

}  // namespace kn::ui::win32
