// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A box or dialog that the Application opens blocks every window of the game by the model's
// own rule: while it is open no click, key or reader's press acts there, whatever skin shows
// it, and once it closes all acts again.
#include "ui/modal_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/board_form.h"
#include "ui/accessible_tree.h"
#include "ui/file_dialog.h"
#include "ui/keyboard.h"

namespace kn::ui {
namespace {

// The board as the main window, and a second window with a button of its own, as the history
// window is.
struct TwoWindows : test::BoardForm {
  TwoWindows() {
    app.SetMainWindow(form);
    second.Add(button);
    button.SetOnClick([this] { clicks.push_back("second"); });
    notebook.Add(first_page);
    notebook.Add(second_page);
    second.Add(notebook);
    app.AddWindow(second);
    harness.errors.answers = {true};
    harness.dialogs.answers = {std::nullopt};
  }
  Form second{"FormHistory", 200, 100};
  SpeedButton button{"Button", {10, 10, 80, 20}};
  TabbedNotebook notebook{"Notebook", {10, 40, 180, 50}};
  NotebookPage first_page{"First", {0, 20, 180, 30}};
  NotebookPage second_page{"Second", {0, 20, 180, 30}};
  Keyboard keyboard{form, app};
  FileDialog open{"OD", {FileDialog::Kind::kOpen, "Открыть", {}, "", ""}, app.Dialogs()};
};

struct Box {
  const char* name;
  std::function<void(TwoWindows&)> open;  // returns once the box is closed
};

const Box kBoxes[] = {
    {"the error box", [](TwoWindows& t) { t.app.ShowError("Ошибка"); }},
    {"the close question", [](TwoWindows& t) { t.app.AskError("Закрыть игру?"); }},
    {"the history's question", [](TwoWindows& t) { t.app.Confirm(t.second, "Очистить?"); }},
    {"the about box",
     [](TwoWindows& t) {
       t.app.ShowInfo({"О программе", "", {}});
     }},
    {"the open dialog", [](TwoWindows& t) { t.open.Execute(); }},
    {"a failing handler's error",
     [](TwoWindows& t) { t.app.Dispatch([] { throw std::runtime_error("Ошибка"); }); }},
};

struct Input {
  const char* name;
  std::function<void(TwoWindows&)> give;
  const char* acts;  // what takes it when no box is open
};

const Input kInputs[] = {
    {"a click on a cell", [](TwoWindows& t) { t.cells[4]->Click(); }, "cell 5"},
    {"a click in the second window", [](TwoWindows& t) { t.button.Click(); }, "second"},
    {"Space on the message panel", [](TwoWindows& t) { t.keyboard.KeyDown({Key::kSpace}); },
     "message"},
    {"a digit on the board", [](TwoWindows& t) { t.keyboard.KeyDown(Digit(3)); }, "cell 3"},
    {"a reader's press on a cell", [](TwoWindows& t) { DoDefaultAction(*t.cells[0], t.app); },
     "cell 1"},
};

TEST(ModalBlock, EveryBoxOfTheApplicationKeepsEveryInputFromEveryWindowUntilItCloses) {
  for (const Box& box : kBoxes) {
    for (const Input& input : kInputs) {
      TwoWindows t;
      bool was_blocked = false;
      const auto meanwhile = [&] {
        was_blocked = t.form.Blocked() && t.second.Blocked();
        input.give(t);
      };
      t.harness.errors.while_open = meanwhile;
      t.harness.dialogs.while_open = meanwhile;
      box.open(t);
      EXPECT_TRUE(was_blocked) << box.name << ", " << input.name;
      EXPECT_EQ(t.clicks, std::vector<std::string>{}) << box.name << ", " << input.name;
      EXPECT_FALSE(t.form.Blocked() || t.second.Blocked()) << box.name;
      input.give(t);
      EXPECT_EQ(t.clicks, std::vector<std::string>{input.acts}) << box.name << ", " << input.name;
    }
  }
}

// A box opened from another keeps the windows blocked until the outer one closes too; a tab's
// press turns no page meanwhile, and the keyboard's Tab moves no focus.
TEST(ModalBlock, NestedBoxesBlockUntilTheLastClosesAndATabTurnsNoPage) {
  TwoWindows t;
  const Control* focus = t.keyboard.Focus();
  {
    const ModalBlock outer({&t.form, &t.second});
    { const ModalBlock inner({&t.form, &t.second}); }
    EXPECT_TRUE(t.second.Blocked());
    EXPECT_FALSE(DoDefaultAction(t.second_page, t.app));
    EXPECT_EQ(t.notebook.PageIndex(), 0);
    EXPECT_FALSE(t.button.TakesInput());
    t.keyboard.KeyDown({Key::kTab});
    EXPECT_EQ(t.keyboard.Focus(), focus);
  }
  EXPECT_TRUE(t.button.TakesInput());
  EXPECT_TRUE(DoDefaultAction(t.second_page, t.app));
  EXPECT_EQ(t.notebook.PageIndex(), 1);
  t.keyboard.KeyDown({Key::kTab});
  EXPECT_NE(t.keyboard.Focus(), focus);
}

}  // namespace
}  // namespace kn::ui
