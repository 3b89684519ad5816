#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs a folder into a .zip for Windows, the same bytes from the same files.

Names are marked as UTF-8, which Windows' own unpacker reads, so "Прочти меня.txt" arrives as
such; the entries come in a fixed order and all bear one time, SOURCE_DATE_EPOCH, with no owner
or permission of the machine that packed them.
Usage: SOURCE_DATE_EPOCH=SECONDS make-zip.py OUTPUT.zip FOLDER
"""
import os
import pathlib
import sys
import time
import zipfile

# The attributes of an entry: a Unix mode in the high half, which unzip reads, and the
# Windows attributes in the low half, which Windows reads.
FILE_ATTRIBUTES = 0o100644 << 16
FOLDER_ATTRIBUTES = 0o040755 << 16 | 0x10  # FILE_ATTRIBUTE_DIRECTORY


def entries(folder):
    """Every folder and file under folder, relative, each folder before what it holds."""
    return sorted(path.relative_to(folder) for path in folder.rglob("*"))


def main(output, folder):
    folder = pathlib.Path(folder)
    # A zip keeps times in two-second steps, from 1980 on.
    moment = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for relative in entries(folder):
            path = folder / relative
            name = relative.as_posix() + ("/" if path.is_dir() else "")
            info = zipfile.ZipInfo(name, moment)
            info.create_system = 3  # Unix: unzip takes the UTF-8 names as they are
            if path.is_dir():
                info.external_attr = FOLDER_ATTRIBUTES
                archive.writestr(info, b"")
            else:
                info.external_attr = FILE_ATTRIBUTES
                info.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(info, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main(*sys.argv[1:])
