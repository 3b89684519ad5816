// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_window.h"

#include <filesystem>
#include <system_error>

#include "files/file_errors.h"
#include "files/move_aside.h"
#include "history/history_summary.h"
#include "ui/convert.h"
#include "ui/utf8_path.h"

namespace kn::history {
namespace {

constexpr int kMargin = 8;
constexpr int kTop = 42;      // below the level selector and the button
constexpr int kHeading = 18;  // a heading line above each chart
constexpr ui::Color kLevelColors[] = {ui::clBlue, ui::clGreen, ui::clOlive, ui::clRed};

std::string LevelName(int level) {
  return "Уровень " + std::to_string(level);
}

}  // namespace

HistoryWindow::HistoryWindow(ui::Application& app, GameHistory& games) : app_(app), games_(games) {
  app_.AddWindow(FormHistory);
  FormHistory.SetCaption("История игр");
  FormHistory.SetVisible(false);
  FormHistory.SetEscapeHides(true);
  LabelLevel.SetCaption("Уровень:");
  ButtonClear.SetCaption("Очистить историю");
  // What the history shows is the history's: its best score and its shares need not be the
  // statistics' record and shares (a reset starts those afresh, the history goes on).
  LabelScores.SetCaption("Очки за игру и лучший счёт уровня в истории (линия)");
  LabelShares.SetCaption(
      "Доля побед в истории по уровням: последние 10, последние 100 и все игры истории");
  LabelGames.SetCaption("Все игры, последние сверху");
  ComboLevel.SetCaption("Уровень для графика результатов");
  ChartScores.SetCaption("График: очки за каждую игру и лучший счёт каждого уровня в истории");
  ChartShares.SetCaption(
      "График: доля побед в истории по уровням за последние 10, 100 и все игры истории");
  GridGames.SetCaption("Таблица всех игр истории");
  ChartScores.SetTitles("игра", "очки", "лучший в истории");
  ChartShares.SetMode(ui::BarChart::Mode::kGrouped);
  ChartShares.SetMaxValue(100);
  ChartShares.SetUnit("%");
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &LabelLevel, &ComboLevel, &ButtonClear, &LabelSummary, &LabelResults, &ChartResults,
           &LabelScores, &ChartScores, &LabelShares, &ChartShares, &LabelGames, &GridGames})
    FormHistory.Add(*control);
  ButtonClear.SetOnClick([this] { ClearClick(); });
  ComboLevel.OnChange = [this] { ShowResults(); };
  FormHistory.OnResize = [this] { Layout(); };
  games_.OnKept = [this](const GameRow& row) { Take(row); };
  Layout();
}

void HistoryWindow::Layout() {
  const int w = std::max(FormHistory.Bounds().width, kMinWidth);
  const int h = std::max(FormHistory.Bounds().height, kMinHeight);
  LabelLevel.SetBounds({kMargin, 12, 60, 16});
  ComboLevel.SetBounds({kMargin + 60, 8, 130, 24});
  ButtonClear.SetBounds({w - kMargin - 150, 8, 150, 24});
  LabelSummary.SetBounds({kMargin + 200, 12, w - 2 * kMargin - 360, 16});

  // Charts on the left, the table on the right, wide enough for its six columns.
  const int inner = w - 3 * kMargin;
  const int left_width = inner - std::max(inner * 2 / 5, std::min(420, inner / 2));
  const int right = 2 * kMargin + left_width;
  const int charts = h - kTop - kMargin - 3 * kHeading - 2 * kMargin;
  const int heights[] = {charts * 2 / 5, charts * 7 / 20,
                         charts - charts * 2 / 5 - charts * 7 / 20};
  const std::pair<ui::Label*, ui::Control*> sections[] = {
      {&LabelResults, &ChartResults}, {&LabelScores, &ChartScores}, {&LabelShares, &ChartShares}};
  int y = kTop;
  for (int i = 0; i < 3; ++i) {
    sections[i].first->SetBounds({kMargin, y, left_width, kHeading - 2});
    sections[i].second->SetBounds({kMargin, y + kHeading, left_width, heights[i]});
    y += kHeading + heights[i] + kMargin;
  }
  LabelGames.SetBounds({right, kTop, w - right - kMargin, kHeading - 2});
  GridGames.SetBounds({right, kTop + kHeading, w - right - kMargin, h - kTop - kHeading - kMargin});
}

void HistoryWindow::Open() {
  notice_.clear();
  history_ = {};  // a long history is not held twice while it is read again
  try {
    history_ = ReadHistory(games_.Path());
  } catch (const ui::Error& unreadable) {
    history_ = {};
    notice_ = unreadable.what();
  }
  ShowAll();
  FormHistory.SetVisible(true);
}

void HistoryWindow::ClearClick() {
  if (!app_.Confirm(FormHistory,
                    "Очистить историю игр? Прежний файл истории останется рядом, с "
                    "расширением .bak."))
    return;
  // Games that wait for the history belong to the one cleared: they go into it first.
  try {
    games_.WriteWaiting();
  } catch (const ui::Error& unwritten) {
    throw ui::Error("Не удаётся очистить историю: игр, ещё не записанных в неё, " +
                    std::to_string(games_.Waiting()) + " (" + unwritten.what() + ").");
  }
  std::string cause;
  std::error_code error;
  const std::optional<std::string> backup = stats::MoveAside(games_.Path(), &cause, &error);
  if (!backup && error != std::errc::no_such_file_or_directory)  // no history yet: nothing to clear
    throw ui::Error("Не удаётся очистить историю: " + cause + ".");
  history_ = {};
  notice_.clear();
  if (backup)
    notice_ = "История очищена; прежняя сохранена в файле " +
              stats::Quoted(ui::Utf8FromPath(ui::PathFromUtf8(*backup).filename())) + ".";
  ShowAll();
}

void HistoryWindow::Take(const GameRow& row) {
  if (!FormHistory.Visible()) return;  // the next opening reads the file afresh
  history_.rows.push_back(row);
  ShowAll();
}

void HistoryWindow::ShowSummary() {
  std::string text = "Игр в истории: " + std::to_string(history_.rows.size()) + ".";
  if (history_.skipped > 0)
    text += " Пропущено повреждённых строк: " + std::to_string(history_.skipped) + ".";
  if (!notice_.empty()) text += " " + notice_;
  LabelSummary.SetCaption(text);
}

void HistoryWindow::ShowAll() {
  ShowSummary();
  ShowResults();

  std::vector<ui::PointSeries> scores;
  const std::array<LevelScores, 4> levels = ScoresByLevel(history_.rows);
  for (int level = 1; level <= 4; ++level) {
    const LevelScores& games = levels[static_cast<std::size_t>(level - 1)];
    ui::PointSeries series{LevelName(level), kLevelColors[level - 1], {}, games.best};
    series.points.reserve(games.games.size());
    for (const auto& [number, score] : games.games)
      series.points.push_back({double(number), double(score)});
    scores.push_back(std::move(series));
  }
  ChartScores.SetSeries(std::move(scores));

  const WinShares shares = WinSharesByLevel(history_.rows);
  const char* span_names[] = {"Последние 10", "Последние 100", "Вся история"};
  const ui::Color span_colors[] = {ui::clOlive, ui::clGreen, ui::clBlue};
  std::vector<ui::ChartSeries> share_series;
  for (std::size_t span = 0; span < kShareSpans.size(); ++span) {
    ui::ChartSeries series{span_names[span], span_colors[span], {}};
    for (const auto& level : shares)
      series.values.push_back(level[span] ? std::optional<double>(*level[span]) : std::nullopt);
    share_series.push_back(std::move(series));
  }
  ChartShares.SetData({LevelName(1), LevelName(2), LevelName(3), LevelName(4)},
                      std::move(share_series));

  const int count = static_cast<int>(history_.rows.size());
  GridGames.SetContent({"Дата", "Время", "Уровень", "Результат", "Очки", "Длительность"}, count,
                       [this, count](int row, int column) -> std::string {
                         const GameRow& game =
                             history_.rows.at(static_cast<std::size_t>(count - 1 - row));
                         switch (column) {
                           case 0:
                             return ui::DateToStr(game.date);
                           case 1:
                             return TimeOfDayText(game.time_of_day_s);
                           case 2:
                             return std::to_string(game.level);
                           case 3:
                             return ResultWord(game.result);
                           case 4:
                             return ui::IntToStr(game.score);
                           default:
                             return ui::TimeToStr(game.duration_s * 1000);
                         }
                       });
}

void HistoryWindow::ShowResults() {
  const int level = ComboLevel.ItemIndex();  // 0: all levels
  const ResultsOverTime results = ResultsByPeriod(history_.rows, level);
  const PeriodLength length = results.length;
  const std::string period = length == PeriodLength::kDay    ? "по дням"
                             : length == PeriodLength::kWeek ? "по неделям"
                                                             : "по годам";
  const std::string levels = level == 0 ? "все уровни" : LevelName(level);
  LabelResults.SetCaption("Победы, ничьи и поражения " + period + " (" + levels + ")");
  ChartResults.SetCaption("График: победы, ничьи и поражения " + period + ", " + levels);
  std::vector<std::string> days;
  ui::ChartSeries wins{"Победы", ui::clGreen, {}};
  ui::ChartSeries draws{"Ничьи", ui::clOlive, {}};
  ui::ChartSeries losses{"Поражения", ui::clRed, {}};
  for (const Period& p : results.periods) {
    days.push_back(length == PeriodLength::kDay    ? ui::DateToStr(p.first_day)
                   : length == PeriodLength::kWeek ? "неделя с " + ui::DateToStr(p.first_day)
                                                   : std::to_string(p.first_day.year) + " год");
    wins.values.push_back(p.counts.wins);
    draws.values.push_back(p.counts.draws);
    losses.values.push_back(p.counts.losses);
  }
  ChartResults.SetData(std::move(days), {std::move(wins), std::move(draws), std::move(losses)});
}

}  // namespace kn::history
