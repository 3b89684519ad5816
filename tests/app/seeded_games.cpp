// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kn_seeded_games FOLDER: plays one whole game at each level on the headless window, with the
// fixed-seed draws and the manual clock of the tests, ends with "Выход" and copies what the
// game left in Save into FOLDER. The Linux and the Windows build of this program must leave
// the same bytes: the statistics and history files move between the two systems.
#include <filesystem>
#include <iostream>

#include "support/test_window.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kn_seeded_games FOLDER\n";
    return 2;
  }
  const fs::path out = fs::absolute(argv[1]);  // before the window moves into its own folder
  fs::create_directories(out);

  kn::test::TestWindow w;
  w.Create();
  for (kn::ui::MenuItem* level : {&w.form.N11, &w.form.N21, &w.form.N31, &w.form.N41}) {
    w.Choose(*level);
    w.Choose(w.form.N2);
    if (!w.PlayOut()) {
      std::cerr << "kn_seeded_games: the game at " << level->Caption() << " did not end\n";
      return 1;
    }
  }
  w.Choose(w.form.N3);
  for (const std::string& message : w.errors.messages) std::cerr << message << '\n';
  for (const char* name : {"AutoSave.ini", "History.csv"})
    fs::copy_file(w.dir.Path() / "Save" / name, out / name, fs::copy_options::overwrite_existing);
  return w.errors.messages.empty() ? 0 : 1;
}
