# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's walk through the game: find the cells by their names, see that they are
unavailable before a game and that pressing one then changes nothing, start a game from the
message panel, hear its messages announced, and play an open cell with the reader's press."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_game import application, available, cells, named, press, wait_for


app = wait_for("the game on the accessibility bus", application)
cell5 = wait_for("cell 5 by its name", lambda: named(app, "Клетка 5: пусто"))
if cell5.getRole() != pyatspi.ROLE_PUSH_BUTTON:
    sys.exit(f"FAIL: cell 5 is a {cell5.getRoleName()}, not a push button")
if len(cells(app)) != 9:
    sys.exit(f"FAIL: {len(cells(app))} cells instead of 9")
if any(available(cell) for cell in cells(app)):
    sys.exit("FAIL: a cell is available before any game")
press(cell5)
time.sleep(0.5)
if named(app, "Клетка 5: пусто") is None:
    sys.exit("FAIL: pressing a cell of the locked board played it")

# A reader hears a message when the panel's name changes, as the new game writes one.
panel = wait_for("the message panel", lambda: named(app, "Новая игра"))
heard = []
pyatspi.Registry.registerEventListener(
    lambda event: heard.append(event.source.name), "object:property-change:accessible-name")
GLib.timeout_add(300, lambda: press(panel) and False)
GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() and False)
pyatspi.Registry.start()
if not {"Ваш ход", "Ход Cpu"} & set(heard):
    sys.exit(f"FAIL: no message of the new game was announced; heard {heard}")
# The computer may open; the board opens when it is the player's move.
open_cell = wait_for(
    "an open cell after a new game",
    lambda: next((c for c in cells(app) if available(c) and c.name.endswith("пусто")), None))
number = open_cell.name.split(":")[0]
press(open_cell)
wait_for(f"{number} holding the player's nought", lambda: named(app, f"{number}: нолик"), 5)
print("the reader found the cells, heard the messages and played as expected")
