#include <gtest/gtest.h>

#include "support/test_window.h"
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
  EXPECT_EQ(ticks, (std::vector<std::string>{"b@200", "a@250", "b@300", "b@400", "a@500", "b@500"}));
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

TEST(Convert, IntegersAreStrictAndFit32Bits) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  for (const Case& c : {Case{"0", true, 0}, {"-17", true, -17}, {"2147483647", true, 2147483647},
                        {"-2147483648", true, -2147483647 - 1}, {"2147483648", false, 0},
                        {"+1", false, 0}, {" 1", false, 0}, {"1 ", false, 0}, {"", false, 0},
                        {"1e3", false, 0}, {"0x10", false, 0}, {"-", false, 0}}) {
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

}  // namespace
}  // namespace kn::ui
