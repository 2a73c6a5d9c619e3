"""Serif digits 0-9 drawn as paths, since the pictures may not carry text.

Each glyph sits in a box 60 wide and 100 high (baseline at 100) and is built
from broad-pen strokes: a flat nib held at a slight angle gives thick stems,
thin joins and a bookish serif feel at any size.
"""

from svg import catmull, arc_pts, nib, nib_loop, poly_d, path, f

PEN = 16          # nib angle in degrees: stems thick, horizontals thin
NIB = 23          # nib width in glyph units
ADVANCE = 60


def _loop(cx, cy, rx, ry):
    return ("loop", arc_pts(cx, cy, rx, ry, 0, 360, 48)[:-1])


def _open(*pts, n=10):
    return ("open", catmull(list(pts), n))


def _bar(x0, y0, x1, y1):
    return ("rect", (x0, y0, x1, y1))


GLYPHS = {
    "0": [_loop(30, 50, 21, 46)],
    "1": [_open((32, 8), (32, 94)), ("thin", catmull([(33, 4), (22, 14), (12, 21)], 8)), _bar(13, 91, 51, 100), _bar(26, 1, 39, 10)],
    "2": [_open((10, 29), (15, 11), (31, 3), (47, 11), (50, 28), (43, 46), (28, 64), (10, 92)), _bar(7, 90, 55, 100), ("thin", [(50, 86), (54, 76)])],
    "3": [_open((9, 19), (21, 6), (35, 4), (47, 13), (47, 29), (36, 42), (23, 46)),
          _open((23, 46), (41, 48), (52, 62), (52, 79), (42, 94), (26, 99), (12, 95), (6, 86))],
    "4": [("thin", catmull([(40, 3), (22, 36), (4, 70)], 8)), _bar(3, 65, 57, 76), _open((40, 3), (40, 94)), _bar(26, 91, 54, 100)],
    "5": [_bar(17, 0, 53, 10), _open((18, 6), (15, 46)),
          _open((15, 46), (28, 38), (44, 41), (53, 56), (52, 78), (42, 94), (26, 99), (12, 95), (5, 85))],
    "6": [_open((48, 9), (35, 2), (21, 8), (11, 27), (8, 58), (9, 70)), _loop(30, 71, 21, 27)],
    "7": [_bar(5, 0, 55, 10), _open((54, 6), (40, 38), (28, 68), (23, 97)), ("thin", [(7, 4), (4, 18)])],
    "8": [_loop(30, 25, 18, 21), _loop(30, 72, 22, 26)],
    "9": [_loop(30, 29, 21, 27), _open((51, 30), (50, 60), (40, 84), (22, 97), (11, 98))],
}


def glyph_paths(ch):
    """Path data strings for one glyph, each to be filled on its own (loops even-odd)."""
    out = []
    for kind, data in GLYPHS[ch]:
        if kind == "loop":
            out.append((nib_loop(data, PEN, NIB), "evenodd"))
        elif kind == "open":
            out.append((poly_d(nib(data, PEN, NIB, hair=1.6)), None))
        elif kind == "thin":
            out.append((poly_d(nib(data, PEN + 60, 9, hair=1.4)), None))
        else:
            x0, y0, x1, y1 = data
            out.append((poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), None))
    return out


def numeral(text, x, y, h, fill, outline=None, ow=0, anchor="left", op=None, spacing=0.92):
    """Draws a number (string of digits, optional leading '-') with its top-left (or centre) at x, y, h high."""
    s = h / 100.0
    adv = ADVANCE * spacing
    width = (len(text) * adv - (adv - 60)) * s
    if anchor == "center":
        x -= width / 2
    elif anchor == "right":
        x -= width
    els = []
    layers = []
    if outline:
        layers.append(("o", outline))
    layers.append(("f", fill))
    for kind, col in layers:
        cx = x
        for ch in text:
            if ch == "-":
                d = poly_d([(8, 52), (52, 52), (52, 62), (8, 62)])
                parts = [(d, None)]
            else:
                parts = glyph_paths(ch)
            for d, rule in parts:
                t = f"translate({f(cx)} {f(y)}) scale({f(s)})"
                if kind == "o":
                    els.append(f'<path d="{d}" transform="{t}" fill="{col}" stroke="{col}" stroke-width="{f(ow / s)}" stroke-linejoin="round"'
                               + (f' fill-rule="{rule}"' if rule else "") + (f' opacity="{f(op)}"' if op is not None else "") + "/>")
                else:
                    els.append(f'<path d="{d}" transform="{t}" fill="{col}"' + (f' fill-rule="{rule}"' if rule else "")
                               + (f' opacity="{f(op)}"' if op is not None else "") + "/>")
            cx += adv * s
    return els


def numeral_width(text, h, spacing=0.92):
    adv = ADVANCE * spacing
    return (len(text) * adv - (adv - 60)) * h / 100.0
