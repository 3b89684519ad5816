// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

#include "ai/move_choice.h"
#include "media/media_files.h"
#include "stats/recording.h"
#include "ui/convert.h"
#include "ui/scratch.h"

namespace kn::game {
namespace {

struct Level {
  const char* timer;
  int interval_ms;
  ai::MoveChoice choose;
};
constexpr std::array<Level, 4> kLevels{{
    {"Slojnost1", 250, ai::ChooseLevel1},
    {"Slojnost2", 500, ai::ChooseLevel2},
    {"Slojnost3", 750, ai::ChooseLevel3},
    {"Slojnost4", 1000, ai::ChooseLevel4},
}};

constexpr int kBlinkInterval = 500;
// The panel of StatusBar1 that both the narrow and the wide window show.
constexpr int kMessagePanel = 0;

// How each outcome ends the game; the draw has no clip and always blinks.
struct Ending {
  const char* message;
  ui::Color color;
  const char* clip;
  stats::Result result;
};
Ending EndingOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::kComputerWins:
      return {"Вы проиграли!", ui::clRed, media::kGameOverAvi, stats::Result::kLoss};
    case Outcome::kPlayerWins:
      return {"Вы выиграли!", ui::clGreen, media::kYouWinAvi, stats::Result::kWin};
    default:
      return {"Боевая ничья!", ui::clOlive, nullptr, stats::Result::kDraw};
  }
}

// The lines through each cell, from the one table of lines.
constexpr auto kLinesThroughCell = [] {
  std::array<std::array<int, 4>, 9> through{};
  for (auto& lines : through) lines.fill(-1);
  for (int line = 0; line < static_cast<int>(ai::kLines.size()); ++line)
    for (int cell : ai::kLines[line].cells) {
      auto& lines = through[cell - 1];
      for (int& slot : lines)
        if (slot < 0) {
          slot = line;
          break;
        }
    }
  return through;
}();

}  // namespace

Game::Game(ui::Application& app, stats::Statistics& statistics, history::GameHistory& history,
           media::Media& media, media::GameClock& clock, ui::StatusBar& status_bar1, LevelMenu menu)
    : Final(app.Loop(), "Final", kBlinkInterval),
      Final2(app.Loop(), "Final2", kBlinkInterval),
      Final3(app.Loop(), "Final3", kBlinkInterval),
      app_(app),
      statistics_(statistics),
      history_(history),
      media_(media),
      clock_(clock),
      status_bar1_(status_bar1),
      menu_(menu) {
  Inform.SetFont({"MS Sans Serif", 19, true, false, false});
  Inform.SetOnClick([this] { InformClick(); });
  // Before the first game the panel is empty; a reader then hears what a press does.
  Inform.SetAccessibleName(
      [this] { return Inform.Caption().empty() ? std::string("Новая игра") : Inform.Caption(); });
  for (int level = 1; level <= 4; ++level) {
    const Level& l = kLevels[level - 1];
    turn_timers_[level - 1] = std::make_unique<ui::Timer>(app.Loop(), l.timer, l.interval_ms);
    turn_timers_[level - 1]->OnTimer = [this, level] { TurnTimer(level); };
  }
  for (int cell = 1; cell <= 9; ++cell)
    board_.Cell(cell).SetOnClick([this, cell] { CellClick(cell); });
  Final.OnTimer = [this] { FinalTimer(); };
  Final2.OnTimer = [this] { Final2Timer(); };
  Final3.OnTimer = [this] { Final3Timer(); };
}

void Game::AddTo(ui::Form& form) {
  form.Add(Inform);
  board_.AddTo(form);
  for (ui::Component* component :
       std::initializer_list<ui::Component*>{&Inform, &Final, &Final2, &Final3})
    form.Register(*component);
  for (auto& timer : turn_timers_) form.Register(*timer);
}

void Game::N2Click() {
  media_.Silence();
  stats::Store& store = statistics_.GetStore();
  const std::string date = ui::DateToStr(app_.GetClock().Today());
  if (statistics_.Counters().TotalGames == 0)
    store.PutValue(stats::Row(stats::kRowDateBegin).key, date);
  statistics_.View()
      .ValueLabel(stats::kRowDateBegin)
      .SetCaption(store.RowValue(stats::kRowDateBegin));
  store.PutValue(stats::Row(stats::kRowDateEnd).key, date);
  statistics_.View().ValueLabel(stats::kRowDateEnd).SetCaption(store.RowValue(stats::kRowDateEnd));
  menu_.n4.SetEnabled(false);
  clock_.Restart();
  chislo_ = 0;
  Inform.SetFontColor(ui::clBlack);
  board_.LockBoard();
  media_.HideVideo();
  for (ui::Timer* blink : {&Final, &Final2, &Final3}) blink->SetEnabled(false);
  board_.ClearAll();
  board_.FlattenAll();
  app_.Random().Randomize();
  ui::Rnd = app_.Random().Random(3);
  if (ui::Rnd != 2) {
    StartCheckedLevelTurn();
    return;
  }
  ShowMessage("Ваш ход");
  board_.UnlockBoard();
  // A turn still pending from the abandoned game must not play on the new board.
  for (auto& timer : turn_timers_) timer->SetEnabled(false);
}

// From the moment the computer's turn is pending the panel says so: the board is locked, and
// "Ваш ход" or the last game's result would tell the player something untrue meanwhile.
void Game::StartCheckedLevelTurn() {
  ShowMessage("Ход Cpu");
  for (int level = 1; level <= 4; ++level)
    if (menu_.items[level - 1]->Checked()) Slojnost(level).SetEnabled(true);
}

// Every message is news for a screen reader, also one the panel already shows (a new game
// that the player opens after a game abandoned on his move).
void Game::ShowMessage(const std::string& message) {
  Inform.SetCaption(message);
  Inform.Announce(message);
}

void Game::CellClick(int cell) {
  media_.PlayClickSound(board_.IsEmpty(cell));
  if (!board_.IsEmpty(cell)) return;
  board_.WriteMark(cell, kNought, kNoughtColor);
  ScoreMove(cell);
  StartCheckedLevelTurn();
  // One "0" per turn: the board opens again when the computer hands the turn back.
  board_.LockBoard();
}

void Game::ScoreMove(int cell) {
  const ai::Board board = board_.Snapshot();
  chislo_ += 1;
  for (int line : kLinesThroughCell[cell - 1]) {
    if (line < 0) break;
    int crosses = 0, noughts = 0, empty = 0;
    for (int other : ai::kLines[line].cells) {
      if (other == cell) continue;
      const char mark = ai::At(board, other);
      crosses += mark == ai::kCross;
      noughts += mark == ai::kNought;
      empty += mark == ai::kEmpty;
    }
    if (crosses == 2) chislo_ *= 3;
    if (noughts == 1 && empty == 1) chislo_ *= 2;
  }
}

void Game::TurnTimer(int level) {
  try {
    PlayTurn(level);
  } catch (...) {
    // A failed turn shows its error once instead of failing again at every interval.
    Slojnost(level).SetEnabled(false);
    throw;
  }
}

void Game::PlayTurn(int level) {
  app_.SetCursor(ui::Cursor::kHourGlass);
  media_.PlayEffect(media::kCpuWav);
  app_.Random().Randomize();
  board_.LockBoard();
  Inform.SetCaption("Ход Cpu");  // shown since the turn became pending: no news
  if (Outcome outcome = CheckOutcome(); outcome != Outcome::kOpen) return EndGame(level, outcome);
  const int cell = kLevels[level - 1].choose(board_.Snapshot(), app_.Random());
  board_.WriteMark(cell, kCross, kCrossColor);
  // The player did not make this move, so nothing he does brings it to his ears.
  Inform.Announce("Крестик: клетка " + std::to_string(cell));
  if (Outcome outcome = CheckOutcome(); outcome != Outcome::kOpen) return EndGame(level, outcome);
  app_.SetCursor(ui::Cursor::kDefault);
  ShowMessage("Ваш ход");
  board_.UnlockBoard();
  Slojnost(level).SetEnabled(false);
}

Outcome Game::CheckOutcome() {
  const ai::Board board = board_.Snapshot();
  for (const auto& [mark, outcome] : {std::pair{ai::kCross, Outcome::kComputerWins},
                                      std::pair{ai::kNought, Outcome::kPlayerWins}})
    for (const ai::Line& line : ai::kLines)
      if (ai::LineComplete(board, line, mark)) {
        board_.RaiseLine(line);
        return outcome;
      }
  return ai::Full(board) ? Outcome::kDraw : Outcome::kOpen;
}

void Game::EndGame(int level, Outcome outcome) {
  const Ending ending = EndingOf(outcome);
  ui::Timer& blink = outcome == Outcome::kComputerWins ? Final
                     : outcome == Outcome::kPlayerWins ? Final2
                                                       : Final3;
  media_.PlayEffect(media::kFinalMid);
  if (ending.clip != nullptr) {
    media_.ShowVideo(ending.clip);
    blink.SetEnabled(!media_.VideoOn());
  }
  if (outcome == Outcome::kPlayerWins)
    chislo_ = stats::AddWinBonus(chislo_, statistics_.Counters(), level);
  Inform.SetFontColor(ending.color);
  ShowMessage(ending.message);
  menu_.n4.SetEnabled(true);
  board_.LockBoard();
  // Kept before the statistics take it, so that a finished game is in the history even when
  // damaged statistics stop the recording. Its row is written with the statistics' save.
  history_.Keep(level, ending.result, chislo_, clock_.GameTime());
  // The statistics are saved whether or not the recording went through, and the status bar
  // tells every failure of the two, and the rows that wait.
  auto saved = [&] {
    const std::size_t waited = history_.Waiting();
    const std::string not_saved = OnRecorded ? OnRecorded() : std::string();
    const std::size_t waiting = history_.Waiting();
    if (waiting == 0 && not_saved.empty()) {
      if (waited > 1)
        status_bar1_.SetPanelText(kMessagePanel, history::kWrittenBrief,
                                  history::WrittenDetail(waited - 1));
      return;
    }
    const std::string not_kept = waiting == 0 ? "" : history::WaitingDetail(history_);
    const std::string brief = not_saved.empty()  ? history::WaitingBrief(waiting)
                              : not_kept.empty() ? "Статистика не записана"
                                                 : "Ошибка записи файлов";
    status_bar1_.SetPanelText(
        kMessagePanel, brief,
        not_kept + (not_kept.empty() || not_saved.empty() ? "" : " ") + not_saved);
  };
  try {
    stats::RecordResult(statistics_, level, ending.result, chislo_, clock_.GameTime());
  } catch (...) {
    saved();
    throw;
  }
  saved();
  app_.SetCursor(ui::Cursor::kDefault);
  status_bar1_.SetPanelText(media::GameClock::kClockPanel1, "00:00:00");
  if (ending.clip == nullptr) blink.SetEnabled(true);
  clock_.Stop();
  Slojnost(level).SetEnabled(false);
}

void Game::FinalTimer() {
  board_.BlinkLine();
}

void Game::Final2Timer() {
  board_.BlinkLine();
}

void Game::Final3Timer() {
  board_.BlinkDraw();
}

}  // namespace kn::game
