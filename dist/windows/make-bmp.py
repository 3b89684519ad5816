#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns an opaque PNG image, as rsvg-convert draws it, into a Windows .bmp of 24 bits.

The installer's pages take their pictures only as BMP. The same PNG gives the same bytes.
Usage: make-bmp.py OUTPUT.bmp IMAGE.png
"""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The bytes of a pixel in the colour types rsvg-convert writes: red, green, blue, and alpha
# when the drawing is not opaque everywhere.
PIXEL_BYTES = {2: 3, 6: 4}


def chunks(image):
    if not image.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG image")
    at = len(PNG_SIGNATURE)
    while at < len(image):
        length, kind = struct.unpack(">I4s", image[at:at + 8])
        yield kind, image[at + 8:at + 8 + length]
        at += 12 + length  # length, kind, data, CRC


def paeth(left, up, up_left):
    guess = left + up - up_left
    near = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - up_left), up_left),
               key=lambda pair: pair[0])
    return near[1]


def unfiltered_rows(data, width, height, pixel_bytes):
    """The rows of pixels, each undone from the filter its first byte names."""
    stride = width * pixel_bytes
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = data[start], bytearray(data[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - pixel_bytes] if x >= pixel_bytes else 0
            up = previous[x]
            up_left = previous[x - pixel_bytes] if x >= pixel_bytes else 0
            guess = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            row[x] = (row[x] + guess) % 256
        yield bytes(row)
        previous = row


def pixel_rows(image):
    header, data = None, b""
    for kind, body in chunks(image):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in PIXEL_BYTES or interlace != 0:
        raise ValueError("only 8-bit RGB or RGBA images without interlacing are read")
    pixel_bytes = PIXEL_BYTES[colour]
    return width, height, pixel_bytes, unfiltered_rows(zlib.decompress(data), width, height,
                                                       pixel_bytes)


def bmp(width, height, pixel_bytes, rows):
    """Bottom row first, blue, green, red, each row padded to four bytes."""
    padding = b"\0" * (-3 * width % 4)
    lines = []
    for row in rows:
        if pixel_bytes == 4 and any(alpha != 255 for alpha in row[3::4]):
            raise ValueError("the image is not opaque")
        line = bytearray(3 * width)
        line[0::3], line[1::3], line[2::3] = (row[c::pixel_bytes] for c in (2, 1, 0))
        lines.append(bytes(line) + padding)
    pixels = b"".join(reversed(lines))
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    # One plane, 24 bits, no compression, 96 dpi (3780 pixels a metre), no palette.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780,
                              0, 0)
    return file_header + info_header + pixels


def main(output, png):
    with open(png, "rb") as file:
        width, height, pixel_bytes, rows = pixel_rows(file.read())
    with open(output, "wb") as file:
        file.write(bmp(width, height, pixel_bytes, rows))


if __name__ == "__main__":
    main(*sys.argv[1:])
