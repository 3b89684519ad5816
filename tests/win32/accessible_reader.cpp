// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/accessible_reader.h"

#include "ui/win32/wide_text.h"

namespace kn::test {
namespace {

long LongOf(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible* object) {
  VARIANT value;
  VariantInit(&value);
  return SUCCEEDED((object->*get)(ChildId(CHILDID_SELF), &value)) && value.vt == VT_I4 ? value.lVal
                                                                                       : -1;
}

}  // namespace

Accessible Hold(IUnknown* unknown) {
  IAccessible* object = nullptr;
  if (unknown != nullptr) {
    // __uuidof: MinGW's oleacc import library has a code stub under the name IID_IAccessible.
    unknown->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
    unknown->Release();
  }
  return Accessible(object, [](IAccessible* o) {
    if (o != nullptr) o->Release();
  });
}

Accessible ObjectOf(HWND window, LONG object_id) {
  IAccessible* object = nullptr;
  AccessibleObjectFromWindow(window, static_cast<DWORD>(object_id), __uuidof(IAccessible),
                             reinterpret_cast<void**>(&object));
  return Hold(object);
}

VARIANT ChildId(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

std::string Name(IAccessible* object, long child) {
  BSTR name = nullptr;
  if (object == nullptr || FAILED(object->get_accName(ChildId(child), &name)) || name == nullptr)
    return "";
  const std::string text = ui::win32::Utf8(name);
  SysFreeString(name);
  return text;
}

long Role(IAccessible* object) {
  return LongOf(&IAccessible::get_accRole, object);
}

long State(IAccessible* object) {
  return LongOf(&IAccessible::get_accState, object);
}

std::vector<Accessible> Children(IAccessible* object) {
  std::vector<Accessible> children;
  long count = 0;
  object->get_accChildCount(&count);
  for (long i = 1; i <= count; ++i) {
    IDispatch* dispatch = nullptr;
    object->get_accChild(ChildId(i), &dispatch);
    children.push_back(Hold(dispatch));
  }
  return children;
}

}  // namespace kn::test
