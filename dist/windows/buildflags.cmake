# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of one commit, in any folders, give the same exe: no time of linking in its PE
# header, and no build folder in its bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
add_link_options(-Wl,--no-insert-timestamp)
