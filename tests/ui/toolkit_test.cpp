// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>
#include <string>

#include "support/fakes.h"
#include "ui/application.h"
#include "ui/convert.h"

namespace kn::ui {
namespace {

struct LoopFixture : ::testing::Test {
  ManualClock clock;
  ScriptedRandom random;
  test::RecordingErrorBox errors;
  test::ScriptedDialogs dialogs;
  test::RecordingMedia media;
  Application app{{clock, random, errors, dialogs, media}};
  std::vector<std::string> ticks;

  void Track(Timer& timer) {
    timer.OnTimer = [this, &timer] {
      ticks.push_back(timer.Name() + "@" + std::to_string(clock.SteadyMs()));
    };
  }
};

TEST_F(LoopFixture, TimersTickOneIntervalAfterEnablingAndKeepTheirRhythm) {
  Timer a(app.Loop(), "a", 250), b(app.Loop(), "b", 100);
  Track(a);
  Track(b);
  a.SetEnabled(true);
  app.Loop().Advance(clock, 100);
  b.SetEnabled(true);
  a.SetEnabled(true);  // already enabled: keeps its rhythm
  app.Loop().Advance(clock, 450);
  EXPECT_EQ(ticks,
            (std::vector<std::string>{"b@200", "a@250", "b@300", "b@400", "a@500", "b@500"}));
  ticks.clear();
  a.SetInterval(1000);  // a new interval restarts the rhythm
  b.SetEnabled(false);
  app.Loop().Advance(clock, 1000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@1550"}));
}

TEST_F(LoopFixture, ShortIntervalsTickAtTheTimerResolution) {
  Timer watch(app.Loop(), "w", 1, true);
  Track(watch);
  app.Loop().Advance(clock, 50);
  EXPECT_EQ(ticks, (std::vector<std::string>{"w@16", "w@32", "w@48"}));
}

// What each skin arms its one platform timer with.
TEST_F(LoopFixture, ThePlatformTimerWaitsForTheNextTickAndNeverBelowNothing) {
  EXPECT_EQ(app.Loop().WaitMs(), std::nullopt);  // no timer runs: an idle game sleeps
  Timer a(app.Loop(), "a", 250), b(app.Loop(), "b", 100);
  a.SetEnabled(true);
  clock.SetSteady(40);
  EXPECT_EQ(app.Loop().WaitMs(), 210);
  b.SetEnabled(true);
  EXPECT_EQ(app.Loop().WaitMs(), 100);
  clock.SetSteady(400);  // the platform's timer came late: the ticks due are run at once
  EXPECT_EQ(app.Loop().WaitMs(), 0);
}

TEST_F(LoopFixture, AHandlerThatFailsShowsItsErrorAndTheLoopGoesOn) {
  Timer timer(app.Loop(), "t", 100, true);
  int calls = 0;
  timer.OnTimer = [&] {
    ++calls;
    throw Error("сбой");
  };
  app.Loop().Advance(clock, 200);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(errors.messages, (std::vector<std::string>{"сбой", "сбой"}));
}

TEST_F(LoopFixture, AHandlerMayChangeItsOwnTimer) {
  Timer timer(app.Loop(), "t", 1, true);
  Track(timer);
  auto record = timer.OnTimer;
  timer.OnTimer = [&] {
    record();
    timer.SetInterval(3000);
  };
  app.Loop().Advance(clock, 7000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"t@16", "t@3016", "t@6016"}));
}

TEST(HitTesting, TheControlInFrontTakesTheClick) {
  Form form("Form1", 100, 100);
  Bevel bevel("Bevel", {0, 0, 100, 100});
  SpeedButton button("Button", {10, 10, 20, 20});
  form.Add(bevel);
  form.Add(button);
  EXPECT_EQ(form.ControlAt(15, 15), &button);
  form.BringToFront(bevel);
  EXPECT_EQ(form.ControlAt(15, 15), &bevel);
  form.SendToBack(bevel);
  EXPECT_EQ(form.ControlAt(15, 15), &button);
  button.SetVisible(false);
  EXPECT_EQ(form.ControlAt(15, 15), &bevel);
  EXPECT_EQ(form.ControlAt(150, 15), nullptr);
}

TEST(HitTesting, AControlTakesInputOnlyWhereTheHitTestFindsIt) {
  Form form("Form1", 100, 100);
  Bevel cover("Cover", {0, 0, 100, 100});
  SpeedButton button("Button", {10, 10, 20, 20});
  GroupBox box("Box", {50, 50, 40, 40});
  SpeedButton inner("Inner", {0, 0, 8, 8});  // centre at 54, 54 in the window
  TabbedNotebook notebook("Notebook", {0, 0, 40, 40});
  NotebookPage page1("Page1", {0, 0, 40, 40}), page2("Page2", {0, 0, 40, 40});
  SpeedButton on_page1("OnPage1", {20, 20, 10, 10}), on_page2("OnPage2", {20, 20, 10, 10});
  SpeedButton outside("Outside", {120, 10, 20, 20});  // beyond the window's right edge
  SpeedButton loose("Loose", {10, 10, 20, 20});       // on no window
  form.Add(cover);
  form.Add(button);
  form.Add(box);
  box.Add(inner);
  box.Add(notebook);
  notebook.Add(page1);
  notebook.Add(page2);
  page1.Add(on_page1);
  page2.Add(on_page2);
  form.Add(outside);
  notebook.SetBounds({10, 10, 40, 40});  // the pages' buttons centre at 85, 85

  std::vector<std::string> clicks;
  for (SpeedButton* b : {&button, &inner, &on_page1, &on_page2, &outside, &loose})
    b->SetOnClick([&clicks, b] { clicks.push_back(b->Name()); });
  const auto click_all = [&] {
    clicks.clear();
    for (SpeedButton* b : {&button, &inner, &on_page1, &on_page2, &outside, &loose}) b->Click();
    return clicks;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(click_all(), (Names{"Button", "Inner", "OnPage1"}));
  notebook.SetPageIndex(1);
  EXPECT_EQ(click_all(), (Names{"Button", "Inner", "OnPage2"}));
  form.BringToFront(cover);
  EXPECT_EQ(click_all(), Names{});
  EXPECT_FALSE(button.TakesInput());
  form.SendToBack(cover);
  box.SetVisible(false);
  EXPECT_EQ(click_all(), Names{"Button"});
  button.SetVisible(false);
  EXPECT_EQ(click_all(), Names{});
  form.SetClientSize(200, 100);  // the window widens over the outside button
  EXPECT_EQ(click_all(), Names{"Outside"});
}

// A control wholly outside its parent is not shown, one that reaches into it is.
TEST(HitTesting, AControlShowsWhileVisibleAndInsideItsParent) {
  struct Case {
    Rect bounds;
    bool shown;
  };
  const Case cases[] = {{{10, 10, 20, 20}, true}, {{99, 79, 5, 5}, true},
                        {{100, 10, 5, 5}, false}, {{10, 80, 5, 5}, false},
                        {{-5, -5, 6, 6}, true},   {{-5, 10, 5, 5}, false},
                        {{10, -5, 5, 5}, false},  {{-10, -10, 200, 200}, true}};
  for (const Case& c : cases) {
    Form form("Form1", 100, 80);
    Panel panel("Panel", c.bounds);
    EXPECT_TRUE(panel.Shown()) << "on no window";
    form.Add(panel);
    EXPECT_EQ(panel.Shown(), c.shown) << c.bounds.left << "," << c.bounds.top;
    panel.SetVisible(false);
    EXPECT_FALSE(panel.Shown());
  }
}

TEST(KeyGrid, DigitsCountRowByRowTheKeypadByPlaceAndStepsStopAtTheEdge) {
  std::deque<SpeedButton> buttons;
  KeyGrid::Places places{};
  for (int i = 0; i < 9; ++i) places[i] = &buttons.emplace_back(std::to_string(i + 1), Rect{});
  const KeyGrid grid(places);
  const auto name = [](const Control* control) { return control ? control->Name() : "none"; };

  const std::string keypad_places = "789456123";  // the pad as it lies, top row first
  for (int digit = 1; digit <= 9; ++digit) {
    EXPECT_EQ(name(grid.ForDigit(digit)), std::to_string(digit));
    EXPECT_EQ(name(grid.ForKeypadDigit(keypad_places[digit - 1] - '0')), std::to_string(digit));
  }
  for (int digit : {0, 10}) {
    EXPECT_EQ(grid.ForDigit(digit), nullptr);
    EXPECT_EQ(grid.ForKeypadDigit(digit), nullptr);
  }

  struct Step {
    int from, rows, columns, to;
  };
  const Step steps[] = {{5, -1, 0, 2}, {5, 1, 0, 8},  {5, 0, -1, 4}, {5, 0, 1, 6},
                        {1, -1, 0, 1}, {1, 0, -1, 1}, {3, 0, 1, 3},  {7, 1, 0, 7},
                        {9, 1, 0, 9},  {9, 0, 1, 9},  {4, 0, 1, 5},  {6, 1, 0, 9}};
  for (const Step& s : steps)
    EXPECT_EQ(name(grid.Step(*places[s.from - 1], s.rows, s.columns)), std::to_string(s.to))
        << s.from << " by " << s.rows << "," << s.columns;
  SpeedButton stranger("stranger", {});
  EXPECT_EQ(grid.Step(stranger, 1, 0), nullptr);
}

TEST(Convert, IntegersAreStrictAndFit32Bits) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  for (const Case& c : {Case{"0", true, 0},
                        {"-17", true, -17},
                        {"2147483647", true, 2147483647},
                        {"-2147483648", true, -2147483647 - 1},
                        {"2147483648", false, 0},
                        {"+1", false, 0},
                        {" 1", false, 0},
                        {"1 ", false, 0},
                        {"", false, 0},
                        {"1e3", false, 0},
                        {"0x10", false, 0},
                        {"-", false, 0}}) {
    std::int32_t value = 0;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_THROW(StrToInt("x"), Error);
  EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(Convert, TimesAndDatesInTheHomeFormat) {
  EXPECT_EQ(TimeToStr(0), "0:00:00");
  EXPECT_EQ(TimeToStr(75'999), "0:01:15");
  EXPECT_EQ(TimeToStr(((1 * 60 + 2) * 60 + 3) * 1000), "1:02:03");
  EXPECT_EQ(StrToTime("00:00:00"), 0);
  EXPECT_EQ(StrToTime("0:00:05"), 5000);
  EXPECT_EQ(StrToTime("23:59:59"), kMsPerDay - 1000);
  EXPECT_EQ(StrToTime("1:02"), 3'720'000);
  for (const char* bad : {"", "24:00:00", "0:60:00", "0:00:60", "1:2:3:4", "-1:00:00", "a:00:00",
                          "0::00", "123:00:00"})
    EXPECT_THROW(StrToTime(bad), Error) << bad;
  EXPECT_EQ(DateToStr({2026, 3, 7}), "07.03.2026");
  for (Date d : {Date{1970, 1, 1}, Date{2000, 2, 29}, Date{2026, 12, 31}, Date{1969, 12, 31}})
    EXPECT_EQ(DateFromDays(DaysFromDate(d)), d);
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// A zone changed while the game runs counts from the next reading on, as the player's clock
// shows it (setenv stands for the system's zone setting; Wine's has no TZ to set, and a
// browser's zone is the page's JavaScript engine's).
TEST(SystemClock, TheLocalTimeFollowsAChangeOfZone) {
  const char* zone = std::getenv("TZ");
  const std::optional<std::string> kept = zone ? std::optional<std::string>(zone) : std::nullopt;
  SystemClock clock;
  ::setenv("TZ", "UTC", 1);
  const std::int64_t utc = clock.LocalMs();
  const std::int64_t steady = clock.SteadyMs();
  ::setenv("TZ", "UTC-10", 1);  // ten hours east
  const std::int64_t east = clock.LocalMs() - (clock.SteadyMs() - steady);
  if (kept)
    ::setenv("TZ", kept->c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  EXPECT_NEAR(static_cast<double>(east - utc), 10.0 * 3600 * 1000, 1000);
}
#endif

}  // namespace
}  // namespace kn::ui
