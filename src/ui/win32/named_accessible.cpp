// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/named_accessible.h"

#include <commctrl.h>
// IAccessible needs <windows.h> before it.
#include <oleacc.h>

#include <atomic>
#include <utility>

namespace kn::ui::win32 {
namespace {

// Subclasses a control so that a reader asking for its client object gets a wrapper around
// Windows' standard one. The wrapper answers the control's own name itself and passes the other
// accessibility calls on. The name lives on the heap as the subclass's data, from NameForReaders
// until WM_NCDESTROY, and each wrapper copies it. SetWindowSubclass works only on the thread that
// owns the control, so NameForReaders must be called there.
constexpr UINT_PTR kNameHookId = 0x4E4D;

// Windows' standard object of the control, answering with another name for itself.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to standard, with no AddRef here; the destructor gives it
  // back. The name is copied because a reader may keep this object after the control, and the
  // hook's string with it, are gone.
  NamedAccessible(IAccessible* standard, const std::wstring& name)
      : standard_(standard), name_(name) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    // These three must lead to this object: the standard object's own IAccessible would answer
    // with the standard name.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      // By COM's rule a pointer handed out carries a reference, which the receiver releases.
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, out);  // the standard object's other faces
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // The decision rests on the result of the atomic decrement, so that of several threads releasing
  // at once just one sees zero. The count is kept in a local because no member may be read after
  // the delete.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) return E_POINTER;
    // CHILDID_SELF is 0, so VT_I4 with 0 means the control itself; VT_I4 with 3, say, is a part of
    // it and keeps its standard name.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return standard_->get_accName(child, name);
    *name = SysAllocString(name_.c_str());
    // SysAllocString gives null when memory runs out. The caller owns the string and frees it.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // Everything else as Windows' object says it.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* error) override {
    return standard_->Invoke(member, id, locale, flags, params, result, exception, error);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return standard_->get_accKeyboardShortcut(child, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return standard_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can't be put on the stack or deleted from outside: Release is the
  // way to end it.
  ~NamedAccessible() { standard_->Release(); }

  // Starts at 1, the reference of whoever made the object; NameHook drops it once the answer is
  // made.
  std::atomic<ULONG> references_{1};
  IAccessible* standard_;
  std::wstring name_;
};

LRESULT CALLBACK NameHook(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                          DWORD_PTR data) {
  auto* name = reinterpret_cast<std::wstring*>(data);
  // The last message a window gets, so the name is freed here and not used again. The message
  // still goes on to DefSubclassProc below.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, NameHook, kNameHookId);
    delete name;
  } else if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    // The object id was compared as a 32-bit LONG because OBJID_CLIENT is negative, and the upper
    // half of a 64-bit lparam need not match its sign extension. If the standard object can't be
    // made, the control's usual answer is given below.
    IAccessible* standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&standard)))) {
      IAccessible* named = new NamedAccessible(standard, *name);
      // The result must be returned as it is, as the message's answer; wparam goes in unchanged
      // because it carries the reader's flags.
      const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wparam, named);
      named->Release();  // the answer holds what the reader needs
      return answer;
    }
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void NameForReaders(HWND control, std::wstring name) {
  // NameHook owns the string once the subclass is set; if setting it fails, no WM_NCDESTROY will
  // come to the hook and the string is freed here.
  auto* held = new std::wstring(std::move(name));
  if (!SetWindowSubclass(control, NameHook, kNameHookId, reinterpret_cast<DWORD_PTR>(held)))
    delete held;
}

}  // namespace kn::ui::win32
