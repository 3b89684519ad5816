# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Emscripten's default turns a throw into an abort; the game catches a handler's error in its
# dispatcher, as on the desktop. Debian's hardening flags are not for WebAssembly (their stack
# clash and control-flow protections are native code's: WebAssembly keeps its call stack out
# of the program's memory and checks the type of every indirect call).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
