# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole headless games per second at each level. Included from bench/CMakeLists.txt.
# The games are played by the same code as kn-strength's, compiled in here so the
# benchmark does not hang on the tools being configured.
find_package(benchmark REQUIRED)
add_executable(kn_ai_bench
  ${CMAKE_CURRENT_LIST_DIR}/ai_bench.cpp
  ${PROJECT_SOURCE_DIR}/tools/strength/headless_game.cpp)
target_include_directories(kn_ai_bench PRIVATE ${PROJECT_SOURCE_DIR}/tools/strength)
target_link_libraries(kn_ai_bench PRIVATE kn_ai benchmark::benchmark)
