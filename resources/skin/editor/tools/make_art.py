#!/usr/bin/env python3
"""Generates the editor skin's pictures: PNG images and the block SVGs. Run from this folder's parent."""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

BLOCKS = [  # name, label, family
    ("shunt", "", "route"), ("Amp", "AMP", "gain"), ("Cab", "CAB", "gain"), ("Chorus", "CHO", "mod"),
    ("Compressor", "CMP", "dyn"), ("Crossover", "XVR", "route"), ("Delay", "DLY", "time"), ("Drive", "DRV", "gain"),
    ("DynamicDist", "DDS", "gain"), ("Enhancer", "ENH", "dyn"), ("FeedbackSend", "FBS", "route"),
    ("FeedbackReturn", "FBR", "route"), ("Filter", "FLT", "dyn"), ("Flanger", "FLG", "mod"), ("Formant", "FRM", "mod"),
    ("GateExpander", "GTE", "dyn"), ("Global", "GLB", "route"), ("GraphicEQ", "GEQ", "dyn"), ("IRPlayer", "IR", "gain"),
    ("MegaTap", "MTD", "time"), ("MidiBlock", "MID", "route"), ("Mixer", "MIX", "route"),
    ("MultibandComp", "MBC", "dyn"), ("MultiDelay", "MLT", "time"), ("Multiplexer", "MUX", "route"),
    ("NAMPlayer", "NAM", "gain"), ("ParametricEQ", "PEQ", "dyn"), ("Perform", "PRF", "route"), ("Phaser", "PHA", "mod"),
    ("Pitch", "PIT", "mod"), ("PlexDelay", "PLX", "time"), ("Resonator", "RES", "mod"), ("Reverb", "REV", "time"),
    ("RingMod", "RNG", "mod"), ("Rotary", "ROT", "mod"), ("RTA", "RTA", "dyn"), ("Synth", "SYN", "mod"),
    ("TenTapDelay", "TTD", "time"), ("ToneMatch", "TMA", "dyn"), ("Vocoder", "VOC", "mod"), ("VolPan", "VOL", "route"),
    ("PanTrem", "TRM", "mod"), ("Wah", "WAH", "dyn"), ("Looper", "LPR", "time"), ("Input1", "IN1", "io"),
    ("Input2", "IN2", "io"), ("Input3", "IN3", "io"), ("Input4", "IN4", "io"), ("InputUSB", "USB", "io"),
    ("Output1", "OUT1", "io"), ("Output2", "OUT2", "io"), ("Output3", "OUT3", "io"), ("Output4", "OUT4", "io"),
    ("Controllers", "CTL", "route"),
]

FAMILY_COLOURS = {
    "gain": (0xE0, 0xA0, 0x40), "mod": (0xA9, 0x8B, 0xE8), "time": (0x4F, 0xB3, 0xFF),
    "dyn": (0x5C, 0xC9, 0x8A), "route": (0x8F, 0xA3, 0xB8), "io": (0xC8, 0xCC, 0xD2),
}

BLOCK_W, BLOCK_H = 80, 56


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..1 coverage-weighted floats; 4x4 supersampled."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    r, g, b, a = pixel(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / 16
            if acc[3] > 0:
                rgb = [min(255, int(round(c / acc[3]))) for c in acc[:3]]
            else:
                rgb = [0, 0, 0]
            rows.extend(bytes(rgb + [int(round(alpha * 255))]))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(png)


def rounded_rect(w, h, radius, inset=0.0):
    def inside(x, y):
        x0, y0, x1, y1 = inset, inset, w - inset, h - inset
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def near_segment(x, y, ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= half_width


def solid(colour, shape, outline=None, outline_shape=None):
    def pixel(x, y):
        if outline_shape is not None and shape(x, y) and not outline_shape(x, y):
            return outline + (1.0,)
        if shape(x, y):
            return colour + (1.0,)
        return (0, 0, 0, 0.0)
    return pixel


def glyph_button(path, size, bg, fg, glyph):
    box = rounded_rect(size, size, 4)

    def pixel(x, y):
        if glyph(x, y):
            return fg + (1.0,)
        if box(x, y):
            return bg + (1.0,)
        return (0, 0, 0, 0.0)
    write_png(path, size, size, pixel)


def make_title_buttons():
    size = 20
    glyphs = {
        "close": lambda x, y: near_segment(x, y, 6, 6, 14, 14, 1.1) or near_segment(x, y, 14, 6, 6, 14, 1.1),
        "minimize": lambda x, y: near_segment(x, y, 6, 13, 14, 13, 1.1),
        "maximize": lambda x, y: (5.5 <= x <= 14.5 and 5.5 <= y <= 14.5) and not (7 <= x <= 13 and 8 <= y <= 13),
        "restore": lambda x, y: (7 <= x <= 14 and 5 <= y <= 12 and not (8.5 <= x <= 12.5 and 7 <= y <= 10.5))
        or (5 <= x <= 12 and 8 <= y <= 15 and not (6.5 <= x <= 10.5 and 10 <= y <= 13.5)),
    }
    states = {"up": ((0x2B, 0x2E, 0x34), (0xC8, 0xCC, 0xD2)), "over": ((0x3A, 0x3F, 0x47), (0xFF, 0xFF, 0xFF)),
              "down": ((0x4F, 0xB3, 0xFF), (0x10, 0x12, 0x16))}
    for name, glyph in glyphs.items():
        for state, (bg, fg) in states.items():
            if name == "close" and state != "up":
                bg = (0xC8, 0x45, 0x45) if state == "over" else (0x9A, 0x30, 0x30)
                fg = (0xFF, 0xFF, 0xFF)
            glyph_button("png/titlebar/%s-%s.png" % (name, state), size, bg, fg, glyph)
    glyph_button("png/titlebar/pause-up.png", size, states["up"][0], states["up"][1],
                  lambda x, y: (6 <= x <= 8.5 or 11.5 <= x <= 14) and 5.5 <= y <= 14.5)
    glyph_button("png/titlebar/pause-down.png", size, states["down"][0], states["down"][1],
                  lambda x, y: (6 <= x <= 8.5 or 11.5 <= x <= 14) and 5.5 <= y <= 14.5)
    gear = lambda x, y: 3.0 <= math.hypot(x - 10, y - 10) <= 6.0 + (1.2 if math.cos(6 * math.atan2(y - 10, x - 10)) > 0.3 else 0)
    glyph_button("png/titlebar/settings-up.png", size, states["up"][0], states["up"][1], gear)
    glyph_button("png/titlebar/settings-down.png", size, states["down"][0], states["down"][1], gear)
    fit = lambda x, y: (near_segment(x, y, 5, 5, 9, 5, 0.9) or near_segment(x, y, 5, 5, 5, 9, 0.9)
                        or near_segment(x, y, 15, 15, 11, 15, 0.9) or near_segment(x, y, 15, 15, 15, 11, 0.9))
    glyph_button("png/titlebar/normalsize-up.png", size, states["up"][0], states["up"][1], fit)
    glyph_button("png/titlebar/normalsize-down.png", size, states["down"][0], states["down"][1], fit)


def make_status_icons():
    for name, colour in (("connected", (0x5C, 0xC9, 0x8A)), ("disconnected", (0xC8, 0x45, 0x45))):
        write_png("png/status-%s.png" % name, 16, 16,
                  solid(colour, lambda x, y: math.hypot(x - 8, y - 8) <= 5.5))


def make_dialog_icons():
    icons = {
        "stop": ((0xC8, 0x45, 0x45), lambda s: lambda x, y: near_segment(x, y, s * .35, s * .35, s * .65, s * .65, s * .05)
                 or near_segment(x, y, s * .65, s * .35, s * .35, s * .65, s * .05)),
        "warning": ((0xE0, 0xA0, 0x40), lambda s: lambda x, y: near_segment(x, y, s * .5, s * .28, s * .5, s * .58, s * .05)
                    or math.hypot(x - s * .5, y - s * .72) <= s * .055),
        "question": ((0x4F, 0xB3, 0xFF), lambda s: lambda x, y: (abs(math.hypot(x - s * .5, y - s * .4) - s * .13) <= s * .045
                     and not (x < s * .5 and y > s * .4)) or near_segment(x, y, s * .5, s * .53, s * .5, s * .6, s * .045)
                     or math.hypot(x - s * .5, y - s * .73) <= s * .05),
    }
    for name, (colour, glyph_of) in icons.items():
        for suffix, size in (("", 48), ("-small", 24)):
            glyph = glyph_of(size)
            disc = lambda x, y, size=size: math.hypot(x - size / 2, y - size / 2) <= size * 0.46

            def pixel(x, y, glyph=glyph, disc=disc, colour=colour):
                if glyph(x, y):
                    return (0x1B, 0x1D, 0x21, 1.0)
                if disc(x, y):
                    return colour + (1.0,)
                return (0, 0, 0, 0.0)
            write_png("png/dialog/icon-%s%s.png" % (name, suffix), size, size, pixel)
    write_png("png/dialog/ok-up.png", 96, 28, solid((0x2F, 0x5D, 0x86), rounded_rect(96, 28, 5)))
    write_png("png/dialog/ok-down.png", 96, 28, solid((0x4F, 0xB3, 0xFF), rounded_rect(96, 28, 5)))
    ring = lambda x, y: 14 <= math.hypot(x - 32, y - 32) <= 20 or near_segment(x, y, 32, 12, 32, 52, 3)
    write_png("png/dialog/logo.png", 64, 64, solid((0x4F, 0xB3, 0xFF), ring))


def make_cursors():
    arrow = lambda x, y: x >= 1 and y >= 1 and y <= 17 and x <= 1 + (y - 1) * 0.6
    marks = {
        "move": lambda x, y: near_segment(x, y, 16, 20, 28, 20, 1.2) or near_segment(x, y, 22, 14, 22, 26, 1.2),
        "copy": lambda x, y: near_segment(x, y, 16, 22, 26, 22, 1.5) or near_segment(x, y, 21, 17, 21, 27, 1.5),
        "swap": lambda x, y: near_segment(x, y, 15, 18, 28, 18, 1.1) or near_segment(x, y, 15, 24, 28, 24, 1.1)
        or near_segment(x, y, 25, 15, 28, 18, 1.1) or near_segment(x, y, 18, 27, 15, 24, 1.1),
        "notallowed": lambda x, y: abs(math.hypot(x - 22, y - 22) - 7) <= 1.4 or near_segment(x, y, 17, 17, 27, 27, 1.4),
    }
    for name, mark in marks.items():
        colour = (0xC8, 0x45, 0x45) if name == "notallowed" else (0x4F, 0xB3, 0xFF)

        def pixel(x, y, mark=mark, colour=colour):
            if mark(x, y):
                return colour + (1.0,)
            if arrow(x, y):
                return (0xFF, 0xFF, 0xFF, 1.0)
            if arrow(x - 0.8, y - 0.8) or arrow(x + 0.8, y + 0.8):
                return (0, 0, 0, 1.0)
            return (0, 0, 0, 0.0)
        write_png("png/cursors/%s.png" % name, 32, 32, pixel)


def make_placeholders():
    for name, colour in (("missing_image_release.png", (0x5A, 0x5F, 0x68)), ("missing_image_debug.png", (0xFF, 0x00, 0xFF))):
        cross = lambda x, y: near_segment(x, y, 3, 3, 13, 13, 0.9) or near_segment(x, y, 13, 3, 3, 13, 0.9)
        write_png(name, 16, 16, lambda x, y, colour=colour, cross=cross: colour + (1.0,) if cross(x, y) else (0, 0, 0, 0.0))


def make_block_art():
    outer = rounded_rect(BLOCK_W, BLOCK_H, 7)
    inner = rounded_rect(BLOCK_W, BLOCK_H, 6, inset=1.5)
    for family, colour in FAMILY_COLOURS.items():
        write_png("blocks/bg/%s-bg.png" % family, BLOCK_W, BLOCK_H, solid((0x2A, 0x2E, 0x35), outer, colour, inner))
        write_png("blocks/icon/icon_%s.png" % family, 16, 16, solid(colour, rounded_rect(16, 16, 3, inset=1)))
    write_png("blocks/bg/bypassed-bg.png", BLOCK_W, BLOCK_H, solid((0x22, 0x24, 0x28), outer, (0x4A, 0x4E, 0x55), inner))
    write_png("blocks/bg/shunt-bg.png", BLOCK_W, BLOCK_H,
              lambda x, y: (0x6A, 0x70, 0x7A, 1.0) if abs(y - BLOCK_H / 2) <= 1.0 else (0, 0, 0, 0.0))

    for name, label, family in BLOCKS:
        colour = "#%02X%02X%02X" % FAMILY_COLOURS[family]
        for state, fill in (("", colour), ("-bypassed", "#6A707A")):
            if name == "shunt":
                body = '<line x1="0" y1="28" x2="80" y2="28" stroke="%s" stroke-width="2"/>' % fill
            else:
                body = ('<rect x="12" y="44" width="56" height="3" rx="1.5" fill="%s"/>'
                        '<text x="40" y="34" font-family="Liberation Sans" font-weight="bold" font-size="17" '
                        'text-anchor="middle" fill="%s">%s</text>' % (fill, fill, label))
            svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                   '<svg xmlns="http://www.w3.org/2000/svg" width="80" height="56" viewBox="0 0 80 56">'
                   '<g>%s</g></svg>\n' % body)
            path = os.path.join(ROOT, "svg/blocks/%s%s.svg" % (name.lower(), state))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(svg)


if __name__ == "__main__":
    make_title_buttons()
    make_status_icons()
    make_dialog_icons()
    make_cursors()
    make_placeholders()
    make_block_art()
