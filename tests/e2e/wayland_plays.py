# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole game on a Wayland compositor, played over the accessibility bus: open a menu, start
a game from the message panel, press open cells until the game ends, show the statistics, and
leave by "Выход"; the screen is grabbed on the way."""
import subprocess
import sys
import time

from atspi_game import act, application, cells, available, named, press, wait_for

ENDINGS = ("Вы выиграли!", "Вы проиграли!", "Боевая ничья!")


def grab(shots):
    time.sleep(1)
    subprocess.run(["weston-screenshooter"], cwd=shots, check=True)


def open_cells(root):
    return [c for c in cells(root) if available(c) and c.name.endswith("пусто")]


def ending(root):
    return next((name for name in ENDINGS if named(root, name) is not None), None)


shots = sys.argv[1]
app = wait_for("the game on the accessibility bus", application)
window = wait_for("the game's window", lambda: named(app, "Крестики-нолики"))
system = wait_for('the menu "Система"', lambda: named(app, "Система"))
act(system, "ShowMenu")
grab(shots)
act(system, "ShowMenu")
press(wait_for("the message panel", lambda: named(app, "Новая игра")))
deadline = time.time() + 90
while ending(app) is None:
    if time.time() > deadline:
        sys.exit("FAIL: the game did not end within 90 s")
    playable = open_cells(app)
    if playable:
        press(playable[0])
    time.sleep(0.3)
print(f"the game ended: {ending(app)}")
grab(shots)
press(wait_for('the menu command "Показать статистику"', lambda: named(app, "Показать статистику")))
grab(shots)
press(wait_for('the menu command "Выход"', lambda: named(app, "Выход")))
