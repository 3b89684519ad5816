# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind player's walk through the game's windows by keyboard with the real screen reader:
each step presses keys and waits until the reader has said, in order, what the player must
hear after them (a part of an utterance each), from its debug log."""
import time

from atspi_game import application, fail, wait_for
from orca_log import focus_game_window, key, reader_in_game_window, spoken

# The game folder holds a history of three games (walked_game/Save/History.csv). "window" gives
# the game's window the keyboard again, as the desktop does when a box over it closes.
WALK = (
    # The menus: the reader speaks the highlighted item whenever the highlight moves.
    ("F10", ["Система"]),
    ("Right", ["Обнулить статистику"]),
    ("Right", ["Уровень 1"]),
    ("Right", ["Справка"]),
    ("Left", ["Уровень 1"]),
    # A chosen level is announced as the status bar shows it.
    ("Down Down", ["Уровень 3"]),
    ("Return", ["Уровень 3"]),
    # "О программе": its text is read as it opens, and line by line from the keyboard.
    ("F10 Left Down Return", ["Игра в крестики-нолики против компьютера", "Закрыть"]),
    ("Tab", ["О программе"]),
    ("Down", ["Версия"]),
    ("Down", ["Игра в крестики-нолики"]),
    ("Return", []),
    ("window", ["Крестики-нолики"]),
    # The help on F1 is read as it opens, as the About text is.
    ("F1", ["Вы играете красными ноликами"]),
    ("Return", []),
    ("window", ["Крестики-нолики"]),
    # The statistics: shown with news, each value reached by Tab after the nine cells with its
    # caption, each notebook's tabs named by it, and a page's values said when its tab is.
    ("F10 Right Down Return", ["Статистика показана: Всего сыграно игр: 0, Всего побед: 0"]),
    ("Tab " * 21, ["Клетка 9", "Дата первой игры: 00.00.0000", "Дата последней игры: 00.00.0000",
                   "Мин. время игры: 00:00:00", "Макс. время игры: 00:00:00", "Средний балл: 0",
                   "Всего сыграно игр: 0", "Всего побед: 0", "Всего поражений: 0",
                   "Всего ничьих: 0", "Доля побед: 0 %", "Доля поражений: 0 %",
                   "Доля ничьих: 0 %"]),
    ("Tab", ["Рекорды, Уровень 1"]),
    ("Right", ["Рекорды, Уровень 2", "Рекорд: 0"]),
    ("Tab", ["Рекорд: 0"]),
    ("Tab", ["Статистика по уровням, Уровень 1"]),
    ("Right", ["Статистика по уровням, Уровень 2",
               "Всего сыграно в уровне 2: 0, Побед: 0, Поражений: 0, Ничьих: 0, Доля побед: 0 %"]),
    ("Tab", ["Всего сыграно в уровне 2: 0"]),
    # The history window: Tab goes through its controls and leaves the table again.
    ("F10 Right Up Return", ["История игр", "Все уровни"]),
    ("Tab Tab Tab Tab Tab", ["Таблица всех игр истории"]),
    ("Down", ["15.12.2026"]),
    ("Tab", ["Все уровни"]),
)


def said_in_order(utterances, expected):
    """Whether each expected text is part of an utterance, each after the one before."""
    position = 0
    for text in expected:
        while position < len(utterances) and text not in utterances[position]:
            position += 1
        if position == len(utterances):
            return False
        position += 1
    return True


wait_for("the game on the accessibility bus", application)
reader_in_game_window()
for keys, expected in WALK:
    before = len(spoken())
    for name in keys.split():
        focus_game_window() if name == "window" else key(name)
        time.sleep(0.3)  # as a player presses them, one after the other
    heard = lambda: said_in_order(spoken()[before:], expected)
    if not wait_for(f"{expected} said after {keys}", heard, 15):
        fail(f"after {keys} the reader said {spoken()[before:]}, not {expected}")
    print(f"{keys}: {spoken()[before:]}")
print("the reader said what the walk needs at every step")
