# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Emscripten's default turns a throw into an abort; the game catches a handler's error in its
# dispatcher, as on the desktop. (Debian's hardening flags are for native code: the browser
# checks WebAssembly's stack and calls itself.)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
