# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the scripts that play the real game over the accessibility bus share: finding the
game and its controls by name, and pressing them as a screen reader does."""
import sys
import time

import pyatspi

APP = "krestiki-noliki"


def fail(message):
    sys.exit(f"FAIL: {message}")


def wait_for(what, find, seconds=20):
    """Asks find until it gives something, and answers that. An accessible object without
    children is false in Python, so only None, False and an empty list mean "not yet"."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None and found is not False and not (isinstance(found, list) and not found):
            return found
        time.sleep(0.1)
    fail(f"{what} not found within {seconds} s")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def named(root, name):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.name == name)


def cells(root):
    return pyatspi.findAllDescendants(
        root, lambda node: node is not None and node.name.startswith("Клетка "))


def available(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def act(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name))


def press(node):
    act(node, "Press")
