# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind player's game with the real screen reader: keys only (Enter on the message panel,
then the digits of the cells), and afterwards what the reader spoke, from its debug log. Every
message of the panel and every move of the computer must have been spoken once, in order, and
the end-of-game display must have added nothing."""
import re
import time

from atspi_game import application, cells as cells_of, fail, named, wait_for
from orca_log import LOG, key, reader_in_game_window, spoken

RESULTS = ("Вы выиграли!", "Вы проиграли!", "Боевая ничья!")
MESSAGES = ("Ваш ход", "Ход Cpu") + RESULTS


def news(lines):
    """The messages of the panel and the computer's moves among what was spoken."""
    return [line for line in lines
            if line in MESSAGES or re.fullmatch(r"Крестик: клетка [1-9]", line)]


app = wait_for("the game on the accessibility bus", application)
cells = wait_for("the nine cells", lambda: sorted(
    cells_of(app), key=lambda n: int(n.name.split(":")[0].split()[1])))
panel = wait_for("the message panel", lambda: named(app, "Новая игра"))
reader_in_game_window()


def reader_on_panel():
    """Whether the control the reader spoke last is the message panel; if not, Tab on."""
    time.sleep(0.5)
    controls = [s for s in spoken() if s.startswith(("Новая игра", "Клетка "))]
    if controls and controls[-1].startswith("Новая игра"):
        return True
    key("Tab")
    return False


# Tab goes round the panel and the nine cells until the reader is on the panel.
wait_for("the reader on the message panel", reader_on_panel)


def board():
    return [cell.name.split(": ")[1] for cell in cells]


def settled():
    """The panel's message once no computer turn is pending, else None."""
    message = panel.name
    return None if message in ("Новая игра", "Ход Cpu") else message


def turn(before):
    """What the reader must hear from the moment the computer's turn is pending: the turn,
    the computer's move if it made one (a won or drawn board gets none), and the message."""
    message = wait_for("the end of the computer's turn", settled)
    heard = ["Ход Cpu"]
    for number, (was, now) in enumerate(zip(before, board()), start=1):
        if was != now and now == "крестик":
            heard.append(f"Крестик: клетка {number}")
    return heard + [message], message


def heard_so_far(expected):
    """Waits, as a player waits to hear where the computer went, until the reader has spoken
    as much news as there is so far."""
    wait_for(f"the reader to speak {expected[-1]}", lambda: len(news(spoken())) >= len(expected), 15)


# Enter on the message panel starts the game; the draw says who opens.
key("Return")
message = wait_for("the first message", settled)
expected = [message]
if "крестик" in board():
    expected, message = turn(["пусто"] * 9)
heard_so_far(expected)
while message not in RESULTS:
    before = board()
    choice = before.index("пусто") + 1
    key(str(choice))
    wait_for(f"the player's nought in cell {choice}", lambda: board()[choice - 1] == "нолик", 10)
    before[choice - 1] = "нолик"
    heard, message = turn(before)
    expected += heard
    heard_so_far(expected)

# The display blinks for a while; then the log is read.
time.sleep(4)
lines = spoken()
print("the reader spoke:")
for line in lines:
    print("  " + line)
if news(lines) != expected:
    fail(f"the news spoken was {news(lines)}, expected {expected}")
last = max(i for i, line in enumerate(lines) if line == expected[-1])
if lines[last + 1:]:
    fail(f"the end-of-game display was spoken: {lines[last + 1:]}")
# Nor did the display send the reader a word about the cells: it is a look, not news.
with open(LOG, encoding="utf-8", errors="replace") as log:
    after_result = log.read().rsplit(f"SPEECH OUTPUT: '{expected[-1]}", 1)[1]
renamed = re.findall(r"EVENT MANAGER: (object:\S+) for \[push button \| (Клетка [^]]*)\]", after_result)
if renamed:
    fail(f"the end-of-game display sent the reader events: {sorted(set(renamed))}")
print("the reader spoke every message and every computer move once, in order")
