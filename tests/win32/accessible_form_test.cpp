// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window as a screen reader finds it through MSAA (oleacc), in this process: the
// drawn controls as objects with the model's names, what the reader is told when they change,
// and a reader's press, which goes through the model like a click.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/modal_block.h"
#include "ui/win32/form_window.h"
#include "ui/win32/wide_text.h"
#include "win32/accessible_reader.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::Pump;

using test::Accessible;
using test::ChildId;
using test::Name;

// An object's role, name and the states a reader acts on, as a line.
std::string Describe(IAccessible* object) {
  static const std::pair<long, const char*> kRoles[] = {
      {ROLE_SYSTEM_PUSHBUTTON, "button"}, {ROLE_SYSTEM_STATICTEXT, "text"},
      {ROLE_SYSTEM_GROUPING, "group"},    {ROLE_SYSTEM_PAGETABLIST, "tabs"},
      {ROLE_SYSTEM_PAGETAB, "tab"},       {ROLE_SYSTEM_STATUSBAR, "status"}};
  static const std::pair<long, const char*> kStates[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"},
                                                         {STATE_SYSTEM_FOCUSED, "focused"},
                                                         {STATE_SYSTEM_SELECTED, "selected"},
                                                         {STATE_SYSTEM_INVISIBLE, "invisible"}};
  const long role = test::Role(object);
  std::string line = "role " + std::to_string(role);
  for (const auto& [value, word] : kRoles)
    if (value == role) line = word;
  line += " " + Name(object);
  const long state = test::State(object);
  for (const auto& [flag, word] : kStates)
    if (state & flag) line += std::string(" [") + word + "]";
  return line;
}

// The tree below an object, one line for each, two spaces deeper for each level.
void Collect(IAccessible* object, const std::string& indent, std::vector<std::string>& lines) {
  for (const Accessible& child : test::Children(object)) {
    if (child == nullptr) {
      lines.push_back(indent + "(no object)");
      continue;
    }
    lines.push_back(indent + Describe(child.get()));
    Collect(child.get(), indent + "  ", lines);
  }
}

// A cell, the message panel, a group box with a value and a notebook of two pages, a label
// beyond the window's right edge and a status bar; a bevel that locks the cell and the panel
// when in front.
struct AccessibleFormTest : ::testing::Test {
  AccessibleFormTest() {
    form.SetCaption("Крестики-нолики");
    for (Control* control :
         std::initializer_list<Control*>{&cover, &cell, &message, &group, &beyond, &status})
      form.Add(*control);
    form.Dock(status);
    group.SetCaption("Рекорды:");
    group.Add(wins);
    group.Add(notebook);
    notebook.Add(first);
    notebook.Add(second);
    first.Add(first_wins);
    second.Add(second_wins);
    notebook.SetAccessibleName([] { return "Рекорды"; });
    for (Control* page : notebook.Children()) {
      page->SetCaption(page == &first ? "Уровень 1" : "Уровень 2");
      page->SetAccessibleName([page] { return "Рекорды, " + page->Caption(); });
    }
    for (Label* value : {&wins, &first_wins, &second_wins}) {
      value->SetCaption(value == &wins ? "3" : value == &first_wins ? "1" : "2");
      value->SetAccessibleName([value] { return "Побед: " + value->Caption(); });
    }
    cell.SetAccessibleName(
        [this] { return "Клетка 1: " + (cell.Caption().empty() ? "пусто" : cell.Caption()); });
    cell.SetOnClick([this] { clicks.push_back("cell"); });
    message.SetCaption("Ваш ход");
    message.SetOnClick([this] { clicks.push_back("message"); });
    beyond.SetCaption("Ничьих: 0");
    window = std::make_unique<FormWindow>(
        app, form, nullptr, [this](HWND, const std::wstring& text) { news.push_back(Utf8(text)); });
    window->Show();
    SetForegroundWindow(window->Handle());
    Pump();
    client = test::ObjectOf(window->Handle(), OBJID_CLIENT);
  }
  void SetUp() override { ASSERT_NE(client, nullptr) << "the window gave a reader no object"; }

  std::vector<std::string> Tree() const {
    std::vector<std::string> lines;
    Collect(client.get(), "", lines);
    return lines;
  }
  // The object of the client's child at a place (1 for the first).
  Accessible ChildAt(long place) const {
    IDispatch* dispatch = nullptr;
    client->get_accChild(ChildId(place), &dispatch);
    return test::Hold(dispatch);
  }

  test::WindowHarness harness;
  Application& app = harness.app;
  Form form{"Form1", 300, 200};
  Bevel cover{"Bevel1", {0, 0, 300, 100}};
  SpeedButton cell{"btnX1Y1", {20, 20, 50, 50}};
  Panel message{"Inform", {100, 20, 120, 30}};
  GroupBox group{"GroupBox1", {10, 100, 280, 75}};
  Label wins{"Label1", {10, 20, 40, 15}};
  TabbedNotebook notebook{"TabbedNotebook1", {80, 15, 190, 55}};
  NotebookPage first{"Page1", {0, 20, 190, 35}}, second{"Page2", {0, 20, 190, 35}};
  Label first_wins{"Label2", {5, 5, 60, 15}}, second_wins{"Label3", {5, 5, 60, 15}};
  Label beyond{"Label9", {320, 10, 60, 15}};
  StatusBar status{"StatusBar1", {{"Ход игрока", 100}, {"0:00:00", 60}}};
  std::vector<std::string> clicks, news;
  std::unique_ptr<FormWindow> window;
  Accessible client{nullptr, nullptr};
};

TEST_F(AccessibleFormTest, TheClientHoldsTheShownControlsWithTheModelsNamesRolesAndStates) {
  EXPECT_EQ(Name(client.get()), "Крестики-нолики");
  // Each step changes the model further; the tree then reads so at once.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> tree;
  };
  const Step steps[] = {
      {"at the start (the focus on the cell: the first stop)",
       [] {},
       {"button Клетка 1: пусто [focused]", "button Ваш ход", "group Рекорды:", "  text Побед: 3",
        "  tabs Рекорды", "    tab Рекорды, Уровень 1 [selected]", "      text Побед: 1",
        "    tab Рекорды, Уровень 2", "status Ход игрока, 0:00:00"}},
      {"a mark, a message, another page, a value",
       [&] {
         cell.SetCaption("нолик");
         message.SetCaption("Ход Cpu");
         notebook.SetPageIndex(1);
         second_wins.SetCaption("5");
       },
       {"button Клетка 1: нолик [focused]", "button Ход Cpu", "group Рекорды:", "  text Побед: 3",
        "  tabs Рекорды", "    tab Рекорды, Уровень 1", "    tab Рекорды, Уровень 2 [selected]",
        "      text Побед: 5", "status Ход игрока, 0:00:00"}},
      {"the bevel in front, the group hidden, the window wide",
       [&] {
         form.BringToFront(cover);
         group.SetVisible(false);
         form.SetClientSize(400, 200);
       },
       {"button Клетка 1: нолик [unavailable] [focused]", "button Ход Cpu [unavailable]",
        "text Ничьих: 0", "status Ход игрока, 0:00:00"}},
  };
  for (const Step& step : steps) {
    step.change();
    Pump();
    EXPECT_EQ(Tree(), step.tree) << step.what;
  }
}

TEST_F(AccessibleFormTest, APressGoesThroughTheModelAndNotWhileTheBoardIsLockedOrABoxIsOpen) {
  const Accessible cell_object = ChildAt(1);
  ASSERT_NE(cell_object, nullptr);
  EXPECT_EQ(cell_object->accDoDefaultAction(ChildId(CHILDID_SELF)), S_OK);
  EXPECT_EQ(client->accDoDefaultAction(ChildId(2)), S_OK);  // the message, by its place
  EXPECT_EQ(clicks, (std::vector<std::string>{"cell", "message"}));

  form.BringToFront(cover);
  cell_object->accDoDefaultAction(ChildId(CHILDID_SELF));
  form.SendToBack(cover);
  {
    const ModalBlock box({&form});  // as the Application's boxes do
    EXPECT_TRUE(test::State(cell_object.get()) & STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(cell_object->accDoDefaultAction(ChildId(CHILDID_SELF)), E_ACCESSDENIED);
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"cell", "message"}));

  // A tab's press shows its page.
  const Accessible tabs = [&] {
    IDispatch* dispatch = nullptr;
    ChildAt(3)->get_accChild(ChildId(2), &dispatch);  // the group's notebook
    return test::Hold(dispatch);
  }();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->accDoDefaultAction(ChildId(2)), S_OK);
  EXPECT_EQ(notebook.PageIndex(), 1);
}

TEST_F(AccessibleFormTest, APlaceIsTheControlsOnTheScreenAndAHitThereFindsIt) {
  struct Case {
    long place;  // among the client's children
    const Control* control;
  };
  for (const Case& c : {Case{1, &cell}, Case{2, &message}}) {
    const Rect& b = c.control->Bounds();
    POINT corner{b.left, b.top};
    ClientToScreen(window->Handle(), &corner);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(client->accLocation(&left, &top, &width, &height, ChildId(c.place)), S_OK);
    EXPECT_EQ((std::vector<long>{left, top, width, height}),
              (std::vector<long>{corner.x, corner.y, b.width, b.height}))
        << c.control->Name();
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(client->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH) << c.control->Name();
    EXPECT_EQ(Name(test::Hold(hit.pdispVal).get()), c.control->AccessibleName());
  }
}

// What a listening reader is told, each event's object read back as AccessibleObjectFromEvent
// finds it.
std::vector<std::string>* g_heard = nullptr;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object_id, LONG child_id, DWORD,
                    DWORD) {
  static const std::pair<DWORD, const char*> kEvents[] = {{EVENT_OBJECT_FOCUS, "focus"},
                                                          {EVENT_OBJECT_NAMECHANGE, "name"},
                                                          {EVENT_OBJECT_STATECHANGE, "state"},
                                                          {EVENT_OBJECT_REORDER, "reorder"}};
  if (object_id != OBJID_CLIENT || (child_id == CHILDID_SELF && event != EVENT_OBJECT_REORDER))
    return;  // Windows' own about the window
  std::string line = "event " + std::to_string(event);
  for (const auto& [value, word] : kEvents)
    if (value == event) line = word;
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (SUCCEEDED(AccessibleObjectFromEvent(window, object_id, child_id, &object, &child))) {
    line += " " + Name(object, child.lVal);
    object->Release();
  }
  g_heard->push_back(line);
}

TEST_F(AccessibleFormTest, AReaderIsToldOfWhatChangedAndOnlyThat) {
  std::vector<std::string> heard;
  g_heard = &heard;
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard,
                                             GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> heard;
  };
  const Step steps[] = {
      {"a mark", [&] { cell.SetCaption("нолик"); }, {"name Клетка 1: нолик"}},
      {"a message", [&] { message.SetCaption("Ход Cpu"); }, {"name Ход Cpu"}},
      {"the same message again", [&] { message.SetCaption("Ход Cpu"); }, {}},
      {"a colour, which a reader does not hear", [&] { cell.SetFontColor(clRed); }, {}},
      {"the board locked",
       [&] { form.BringToFront(cover); },
       {"state Клетка 1: нолик", "state Ход Cpu"}},
      {"the focus moved by Tab", [] { test::Press({VK_TAB}); }, {"focus Ход Cpu"}},
      {"the window widened", [&] { form.SetClientSize(400, 200); }, {"reorder Крестики-нолики"}},
  };
  for (const Step& step : steps) {
    heard.clear();
    step.change();
    Pump();
    EXPECT_EQ(heard, step.heard) << step.what;
  }
  UnhookWinEvent(hook);
  g_heard = nullptr;
}

TEST_F(AccessibleFormTest, TheModelsNewsGoesToReadersFromEveryControlAndTheWindow) {
  cell.Announce("Крестик: клетка 5");
  message.Announce("Ваш ход");
  first_wins.Announce("Побед: 1");
  status.Announce("Лёгкий");
  form.Announce("Статистика показана");
  EXPECT_EQ(news, (std::vector<std::string>{"Крестик: клетка 5", "Ваш ход", "Побед: 1", "Лёгкий",
                                            "Статистика показана"}));
}

TEST_F(AccessibleFormTest, AnObjectHeldAfterTheWindowWentAnswersThatItIsGone) {
  const Accessible cell_object = ChildAt(1);
  window.reset();
  long count = 0;
  EXPECT_EQ(client->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(cell_object->accDoDefaultAction(ChildId(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(clicks, std::vector<std::string>{});
}

}  // namespace
}  // namespace kn::ui::win32
