#!/usr/bin/env python3
"""Writes the small TrueType fonts the font tests and the font fuzzer start from.

Each font has a box-shaped .notdef glyph and one simple outline per mapped code point:
  Tiny.ttf      printable ASCII, Latin-1 and the extras the game bakes (a complete font)
  NoTilde.ttf   printable ASCII but '~' and nothing else (like a symbol font: most of what
                the game bakes is missing, and the first missing glyph comes late in its range)
  Wide.ttf      as Tiny.ttf, but 'W' is thirty em wide (wider than a small atlas at 16 px)
Run from the top of the source tree; the files are checked in, so this only needs running
when they are to change.
"""
import struct
import sys

EXTRAS = [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC]
UNITS = 1000


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def simple_glyph(contours):
    """contours: lists of (x, y) on-curve points. Coordinates stored as 16-bit words."""
    pts = [p for c in contours for p in c]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0)  # no instructions
    out += bytes([0x01] * len(pts))  # on curve, 16-bit deltas
    px = py = 0
    for x, _ in pts:
        out += struct.pack(">h", x - px)
        px = x
    for _, y in pts:
        out += struct.pack(">h", y - py)
        py = y
    return out + b"\0" * (len(out) % 2)


def box(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def glyph_for(i, width=400):
    # A bar whose height varies with the glyph, with a hole for every third one.
    top = 300 + (i * 37) % 400
    outer = box(50, 0, 50 + width, top)
    return simple_glyph([outer, list(reversed(box(150, 100, 350, top - 100)))] if i % 3 == 0
                        else [outer])


def cmap_format4(mapping):
    """mapping: code point (< 0x10000) -> glyph index; one segment per code point."""
    segs = sorted(mapping.items()) + [(0xFFFF, 0)]
    n = len(segs)
    end = b"".join(struct.pack(">H", c) for c, _ in segs)
    start = end
    delta = b"".join(struct.pack(">H", (g - c) & 0xFFFF if c != 0xFFFF else 1) for c, g in segs)
    ranges = b"\0\0" * n
    search = 2 ** (n.bit_length() - 1) * 2
    body = struct.pack(">HHHH", n * 2, search, (search // 2).bit_length() - 1, n * 2 - search)
    body += end + b"\0\0" + start + delta + ranges
    sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def font(codepoints, wide=()):
    glyphs = [simple_glyph([box(50, 0, 550, 700), list(reversed(box(100, 50, 500, 650)))])]
    mapping = {}
    for cp in codepoints:
        mapping[cp] = len(glyphs)
        width = 30000 if cp in wide else 400
        glyphs.append(b"" if cp in (0x20, 0xA0) else glyph_for(len(glyphs), width))
    glyf = b"".join(glyphs)
    offsets = [0]
    for g in glyphs:
        offsets.append(offsets[-1] + len(g))
    loca = b"".join(struct.pack(">I", o) for o in offsets)
    n = len(glyphs)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                       UNITS, 0, 0, 0, -200, 600, 800, 0, 8, 2, 1, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 90, 600, 0, 0, 550,
                       0, 0, 0, 1, 0, 0, 0, 0, n)
    hmtx = b"".join(struct.pack(">Hh", 600, 0 if i == 0 else 50) for i in range(n))
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, n, 16, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    tables = {b"cmap": cmap_format4(mapping), b"glyf": glyf, b"head": head, b"hhea": hhea,
              b"hmtx": hmtx, b"loca": loca, b"maxp": maxp}
    count = len(tables)
    search = 2 ** (count.bit_length() - 1) * 16
    out = struct.pack(">IHHHH", 0x00010000, count, search, (search // 16).bit_length() - 1,
                      count * 16 - search)
    offset = 12 + 16 * count
    directory, data = b"", b""
    for tag in sorted(tables):
        t = tables[tag]
        directory += struct.pack(">4sIII", tag, checksum(t), offset + len(data), len(t))
        data += t + b"\0" * (-len(t) % 4)
    whole = bytearray(out + directory + data)
    head_at = 12 + 16 * count + sum(len(tables[t]) + (-len(tables[t]) % 4)
                                    for t in sorted(tables) if t < b"head")
    struct.pack_into(">I", whole, head_at + 8, (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF)
    return bytes(whole)


def main():
    where = sys.argv[1] if len(sys.argv) > 1 else "tests/engine/ui/fonts"
    ascii_ = list(range(0x20, 0x7F))
    complete = ascii_ + list(range(0xA0, 0x100)) + EXTRAS
    with open(where + "/Tiny.ttf", "wb") as f:
        f.write(font(complete))
    with open(where + "/Wide.ttf", "wb") as f:
        f.write(font(complete, wide=[ord("W")]))
    with open(where + "/NoTilde.ttf", "wb") as f:
        f.write(font([c for c in ascii_ if c != 0x7E]))


if __name__ == "__main__":
    main()
