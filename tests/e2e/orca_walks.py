# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind player's walk through the game's windows by keyboard with the real screen reader:
each step presses keys and waits until the reader has said, in order, what the player must
hear after them (a part of an utterance each), from its debug log."""
from atspi_game import application, fail, wait_for
from orca_log import key, reader_in_game_window, spoken

# The game folder holds a history of three games (walked_game/Save/History.csv).
WALK = (
    # The menus: the reader speaks the highlighted item whenever the highlight moves.
    ("F10", ["Система"]),
    ("Right", ["Обнулить статистику"]),
    ("Right", ["Уровень 1"]),
    ("Right", ["О программе"]),
    ("Left", ["Уровень 1"]),
    # A chosen level is announced as the status bar shows it.
    ("Down Down", ["Уровень 3"]),
    ("Return", ["Уровень 3"]),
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
        key(name)
    heard = lambda: said_in_order(spoken()[before:], expected)
    if not wait_for(f"{expected} said after {keys}", heard, 15):
        fail(f"after {keys} the reader said {spoken()[before:]}, not {expected}")
    print(f"{keys}: {spoken()[before:]}")
print("the reader said what the walk needs at every step")
