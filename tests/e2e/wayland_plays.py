# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole game on a Wayland compositor, played over the accessibility bus: open a menu, start
a game from the message panel, press open cells until the game ends, show the statistics, and
leave by "Выход"; the screen is grabbed on the way."""
import subprocess
import sys
import time

import pyatspi

APP = "krestiki-noliki"
ENDINGS = ("Вы выиграли!", "Вы проиграли!", "Боевая ничья!")


def wait_for(what, find, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} not found within {seconds} s")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def named(root, name):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.name == name)


def act(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name))


def press(node):
    act(node, "Press")


def grab(shots):
    time.sleep(1)
    subprocess.run(["weston-screenshooter"], cwd=shots, check=True)


def open_cells(root):
    return [c for c in pyatspi.findAllDescendants(
        root, lambda node: node is not None and node.name.startswith("Клетка "))
        if c.getState().contains(pyatspi.STATE_SENSITIVE) and c.name.endswith("пусто")]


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
    cells = open_cells(app)
    if cells:
        press(cells[0])
    time.sleep(0.3)
print(f"the game ended: {ending(app)}")
grab(shots)
press(wait_for('the menu command "Показать статистику"', lambda: named(app, "Показать статистику")))
grab(shots)
press(wait_for('the menu command "Выход"', lambda: named(app, "Выход")))
