#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts PNG images of one icon into a Windows .ico file, each image as it is.

Windows since Vista reads PNG images in an .ico at every size, so the images drawn for each
size keep their pixels exactly.
Usage: make-ico.py OUTPUT.ico IMAGE.png...
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(image):
    if not image.startswith(PNG_SIGNATURE) or image[12:16] != b"IHDR":
        raise ValueError("not a PNG image")
    return struct.unpack(">II", image[16:24])


def ico(images):
    header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1: icon, count
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for image in images:
        width, height = png_size(image)
        if width > 256 or height > 256:
            raise ValueError(f"{width}x{height} is larger than an icon may be")
        # 256 is written as 0; no palette; one plane of 32 bits per pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(image),
                               offset + len(data))
        data += image
    return header + entries + data


def main(output, *pngs):
    images = []
    for png in pngs:
        with open(png, "rb") as file:
            images.append(file.read())
    with open(output, "wb") as file:
        file.write(ico(images))


if __name__ == "__main__":
    main(*sys.argv[1:])
