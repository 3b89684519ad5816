# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the scripts that play with the real screen reader share: the keys they press and what
the reader spoke, read from its debug log (orca_test.sh)."""
import os
import re
import subprocess

from atspi_game import wait_for

LOG = os.environ["ORCA_LOG"]


def spoken():
    """What the reader spoke so far, one utterance an item, without the full stop it adds for
    a pause and without the echo of the keys. An utterance may run over several lines of the
    log (a text of several lines); a key's echo ends in a space before its quote."""
    with open(LOG, encoding="utf-8", errors="replace") as log:
        found = re.findall(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?( ?)\{", log.read(), re.S)
    return [line[:-1] if line.endswith(".") else line for line, echo in found if not echo]


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def focus_game_window():
    """Gives the game's window the keyboard, as a desktop does when a box over it closes (the
    X server here has no window manager to do it)."""
    window = wait_for("the game's window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "Крестики-нолики"], capture_output=True,
        text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)


def reader_in_game_window():
    """Waits for the game's window, gives it the keyboard and waits until the reader is in it."""
    focus_game_window()
    wait_for("the reader in the game's window",
             lambda: any("Крестики-нолики" in s for s in spoken()))
