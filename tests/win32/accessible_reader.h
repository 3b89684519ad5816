// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>
// IAccessible needs <windows.h> before it.
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

namespace kn::test {

// What a screen reader reads through MSAA, in the few calls the tests make.

// A held reference to an object, let go of with it.
using Accessible = std::unique_ptr<IAccessible, void (*)(IAccessible*)>;
// Takes over the reference of what a call returned, as an IAccessible (null for none).
Accessible Hold(IUnknown* unknown);
// The object of a window's part (OBJID_CLIENT, OBJID_MENU) as a reader asks for it.
Accessible ObjectOf(HWND window, LONG object_id);

VARIANT ChildId(long id);
std::string Name(IAccessible* object, long child = CHILDID_SELF);
long Role(IAccessible* object);
long State(IAccessible* object);
// The children as objects, in order; a child that is no object of its own is taken through its
// parent's id for it: nullptr then.
std::vector<Accessible> Children(IAccessible* object);

}  // namespace kn::test
