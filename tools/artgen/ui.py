"""Screens and chrome: logo, splash, backgrounds, panels, buttons, icons,
cursors, window icon, player counts and the four season themes."""

import math

from numerals import numeral
from pieces import season_motif, SEASONS
from svg import (Svg, circle, ellipse, group, mix, nib, pal, path, poly_d, polygon, polyline, rect, regular, smooth_d, star)
import scenery

GOLD = lambda: pal("gold.main")


# ---- lettering: the three letters of the name, drawn as broad-pen paths ------

def letters_tav(x, y, h, fill, outline=None, ow=0):
    """The word TAV, h high, with its top-left at x, y."""
    s = h / 100.0
    parts = []
    # T: bar and stem.
    parts.append(poly_d([(0, 0), (70, 0), (70, 14), (0, 14)]))
    parts.append(poly_d([(2, 0), (0, 22), (8, 14)]))
    parts.append(poly_d([(68, 0), (70, 22), (62, 14)]))
    parts.append(poly_d(nib([(35, 10), (35, 92)], 12, 26)))
    parts.append(poly_d([(20, 90), (50, 90), (50, 100), (20, 100)]))
    # A: thin left stroke, thick right stroke, bar, feet.
    ax = 78
    parts.append(poly_d(nib([(ax + 40, 0), (ax + 8, 96)], 70, 8, hair=0.5)))
    parts.append(poly_d(nib([(ax + 38, 0), (ax + 74, 96)], 12, 26)))
    parts.append(poly_d([(ax + 22, 58), (ax + 62, 58), (ax + 65, 68), (ax + 19, 68)]))
    parts.append(poly_d([(ax - 4, 90), (ax + 22, 90), (ax + 22, 100), (ax - 4, 100)]))
    parts.append(poly_d([(ax + 58, 90), (ax + 90, 90), (ax + 90, 100), (ax + 58, 100)]))
    # V: thick left, thin right, serifs on top.
    vx = 176
    parts.append(poly_d(nib([(vx + 10, 4), (vx + 42, 98)], 12, 26)))
    parts.append(poly_d(nib([(vx + 78, 4), (vx + 46, 98)], 70, 8, hair=0.5)))
    parts.append(poly_d([(vx - 4, 0), (vx + 30, 0), (vx + 30, 10), (vx - 4, 10)]))
    parts.append(poly_d([(vx + 62, 0), (vx + 92, 0), (vx + 92, 10), (vx + 62, 10)]))
    els = []
    t = f"translate({x} {y}) scale({s})"
    if outline:
        els += [f'<path d="{d}" transform="{t}" fill="{outline}" stroke="{outline}" stroke-width="{ow / s:.2f}" stroke-linejoin="round"/>' for d in parts]
    els += [f'<path d="{d}" transform="{t}" fill="{fill}"/>' for d in parts]
    return els


LETTERS_W = 268  # width of the word at h = 100


def emblem(doc, cx, cy, r):
    """The game's seal: a lozenge holding three stacked tiles under a crescent moon."""
    gold = doc.lin([(0, pal("gold.light")), (0.5, pal("gold.main")), (1, pal("gold.dark"))], 0, 0, 1, 1)
    els = [polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=gold),
           polygon([(cx, cy - r * 0.88), (cx + r * 0.88, cy), (cx, cy + r * 0.88), (cx - r * 0.88, cy)], fill=doc.rad([(0, pal("ground.tealMid")), (1, pal("ground.tealDeep"))], cy=0.35))]
    s = r / 100
    iv = pal("ivory")
    for i, (dx, dy) in enumerate(((-30, 18), (6, 18), (-12, -14))):
        x, y = cx + dx * s, cy + dy * s
        els.append(rect(x + 5 * s, y + 8 * s, 30 * s, 40 * s, r=5 * s, fill=pal("lacquer.backDark")))
        els.append(rect(x, y, 30 * s, 40 * s, r=5 * s, fill=doc.lin([(0, iv["highlight"]), (1, iv["faceLow"])], 0, 0, 1, 1), stroke=iv["edge"], sw=1.2 * s))
        els.append(rect(x + 4 * s, y + 4 * s, 22 * s, 32 * s, r=3 * s, stroke=pal("gold.main"), sw=1.6 * s, op=0.7))
    els.append(path(f"M{cx + 14 * s} {cy - 64 * s} A{22 * s} {22 * s} 0 1 0 {cx + 34 * s} {cy - 30 * s} A{17 * s} {17 * s} 0 1 1 {cx + 14 * s} {cy - 64 * s} Z", fill=pal("gold.light")))
    return els


def logo_els(doc):
    els = list(emblem(doc, 260, 92, 86))
    x = 260 - LETTERS_W * 0.9 / 2
    els += letters_tav(x, 190, 90, doc.lin([(0, pal("gold.light")), (1, pal("gold.mid"))], 0, 0, 0, 1), pal("ground.inkDeep"), 8)
    for sx in (-1, 1):
        els.append(path(f"M{260 + sx * 140} 236 L{260 + sx * 200} 236", stroke=pal("gold.main"), sw=2))
        els.append(polygon([(260 + sx * 206, 236), (260 + sx * 200, 231), (260 + sx * 194, 236), (260 + sx * 200, 241)], fill=pal("gold.light")))
    return els


def logo():
    doc = Svg(520, 300)
    doc.add(logo_els(doc))
    return doc


def landscape_scene(doc, w, h, seed, castle=True):
    els = [scenery.sky(doc, w, h), *scenery.stars(w, h * 0.55, 60, seed), *scenery.moon(doc, w * 0.84, h * 0.1, min(w, h) * 0.05)]
    els += scenery.hills(doc, w, h, h * 0.66, [pal("ground.duskViolet"), pal("ground.tealDeep")], seed=seed + 1, amp=h * 0.07)
    if castle:
        # A small castle of tiles on the far hill.
        iv = pal("ivory")
        bw = min(w, h) * 0.07
        bx, by = w * 0.5 - bw * 4, h * 0.62
        # Three floors, each a row deep, the upper ones set back: the castle seen across the table.
        for z, rows in enumerate((([0, 1, 2, 3, 4, 5, 6, 7], [0, 1, 2, 3, 4, 5, 6, 7]), ([1, 2, 3, 4, 5, 6], [1, 2, 3, 4, 5, 6]), ([2, 3, 4, 5], [3, 4]))):
            for ry, row in enumerate(rows):
                for c in row:
                    x = bx + c * bw - z * bw * 0.12
                    y = by + ry * bw * 0.5 - z * bw * 0.42 - (1 - ry) * bw * 0.5
                    els.append(rect(x + bw * 0.08, y + bw * 0.2, bw * 0.94, bw * 0.7, r=bw * 0.12, fill=pal("lacquer.backDark")))
                    els.append(rect(x, y + bw * 0.1, bw * 0.94, bw * 0.7, r=bw * 0.12, fill=pal("ivory.side")))
                    els.append(rect(x, y, bw * 0.94, bw * 0.62, r=bw * 0.12, fill=doc.lin([(0, iv["highlight"]), (1, iv["faceLow"])], 0, 0, 0, 1), stroke=iv["edge"], sw=1))
    # Mist in front of the castle's foot, then the near hills.
    els.append(group(scenery.clouds(doc, w, h * 0.1, 4, mix(pal("ground.mist"), pal("ground.duskRose"), 0.3), seed=seed, scale=min(w, h) / 320), f"translate(0 {h * 0.64:.1f})"))
    els += scenery.hills(doc, w, h, h * 0.8, [pal("ground.teal"), pal("ground.tealMid")], seed=seed + 2, amp=h * 0.06)
    return els


def splash(landscape):
    w, h = (960, 540) if landscape else (540, 960)
    doc = Svg(w, h)
    # No logo here: the splash scene lays the logo over this picture and lets it rise.
    doc.add(landscape_scene(doc, w, h, 5))
    return doc


def background(landscape, kind="menu"):
    """Menu ground: deep ink lacquer with faint gold waves; match ground: the teal table."""
    w, h = (960, 540) if landscape else (540, 960)
    doc = Svg(w, h)
    if kind == "menu":
        doc.add(rect(0, 0, w, h, fill=doc.rad([(0, pal("ground.inkMid")), (0.7, pal("ground.ink")), (1, pal("ground.inkDeep"))], cy=0.3, r=0.8)))
        wave = pal("gold.main")
        r = 30
        # One path for the whole wave pattern keeps the picture light to draw.
        arcs = []
        for row in range(int(h / (r * 0.5)) + 2):
            y = row * r * 0.5
            off = (row % 2) * r
            for col in range(int(w / (2 * r)) + 2):
                x = col * 2 * r + off
                for k in (1.0, 0.7, 0.4):
                    arcs.append(f"M{x - r * k:.1f} {y:.1f} A{r * k:.1f} {r * k:.1f} 0 0 1 {x + r * k:.1f} {y:.1f}")
        doc.add(path(" ".join(arcs), stroke=wave, sw=0.9, op=0.09))
        doc.add(scenery.stars(w, h * 0.45, 40, 11))
        doc.add(group(scenery.clouds(doc, w, h * 0.3, 3, pal("ground.inkLight"), seed=12, scale=min(w, h) / 260), op=0.35))
        doc.add(scenery.hills(doc, w, h, h * 0.86, [pal("ground.tealDeep"), pal("ground.teal")], seed=3, amp=h * 0.04))
    else:
        doc.add(rect(0, 0, w, h, fill=doc.rad([(0, pal("ground.tealMid")), (0.6, pal("ground.teal")), (1, pal("ground.tealDeep"))], cy=0.45, r=0.75)))
        for i in range(24):
            y = h * i / 24
            doc.add(path(f"M0 {y:.1f} Q{w / 2} {y + 8:.1f} {w} {y:.1f}", stroke="#ffffff", sw=1, op=0.025))
        doc.add(rect(10, 10, w - 20, h - 20, r=24, stroke=pal("gold.main"), sw=2, op=0.5))
        doc.add(rect(18, 18, w - 36, h - 36, r=18, stroke=pal("gold.main"), sw=0.8, op=0.35))
        # Cloud curls in the four corners of the table's gold frame.
        for x, y, rot in ((30, 30, 0), (w - 30, 30, 90), (w - 30, h - 30, 180), (30, h - 30, 270)):
            doc.add(group([path("M0 22 C0 8 8 0 22 0", stroke=pal("gold.main"), sw=2.2),
                           path("M6 22 C6 12 12 6 22 6", stroke=pal("gold.main"), sw=1, op=0.7),
                           path("M10 34 a8 8 0 1 1 8 -8 a4 4 0 0 1 -4 -4", stroke=pal("gold.main"), sw=1.6)], f"translate({x} {y}) rotate({rot})", op=0.75))
    doc.add(rect(0, 0, w, h, fill=doc.rad([(0, "#000000", 0), (0.75, "#000000", 0), (1, "#000000", 0.45)], r=0.75)))
    return doc


# ---- panels, buttons, fields ----------------------------------------------

def panel(kind):
    if kind == "paper":
        doc = Svg(240, 160)
        doc.add(rect(4, 8, 232, 148, r=18, fill=pal("ui.shadow"), op=0.4))
        doc.add(rect(2, 2, 236, 150, r=18, fill=doc.lin([(0, pal("ivory.highlight")), (1, pal("ivory.faceLow"))], 0, 0, 0, 1), stroke=pal("ivory.edge"), sw=2))
        doc.add(rect(10, 10, 220, 134, r=12, stroke=pal("gold.main"), sw=1.4, op=0.8))
        return doc
    if kind == "row":
        doc = Svg(320, 80)
        doc.add(rect(2, 4, 316, 74, r=16, fill=pal("ui.shadow"), op=0.35))
        doc.add(rect(2, 2, 316, 72, r=16, fill=doc.lin([(0, pal("ui.panelHi")), (1, pal("ui.panel"))], 0, 0, 0, 1), stroke=pal("ui.panelEdge"), sw=1.5))
        doc.add(rect(6, 6, 6, 64, r=3, fill=pal("gold.main")))
        return doc
    if kind == "field":
        doc = Svg(280, 56)
        doc.add(rect(2, 2, 276, 52, r=12, fill=pal("ground.inkDeep"), stroke=pal("gold.mid"), sw=2))
        doc.add(rect(6, 6, 268, 8, r=4, fill="#000000", op=0.25))
        return doc
    w, h = (240, 160) if kind != "popup" else (320, 400)
    doc = Svg(w, h)
    doc.add(rect(4, 8, w - 8, h - 6, r=20, fill=pal("ui.shadow"), op=0.5))
    doc.add(rect(2, 2, w - 4, h - 6, r=20, fill=doc.lin([(0, pal("ui.panelHi")), (1, pal("ui.panel"))], 0, 0, 0, 1), stroke=pal("gold.main"), sw=2.5))
    doc.add(rect(9, 9, w - 18, h - 20, r=14, stroke=pal("gold.main"), sw=1, op=0.6))
    for x, y in ((16, 16), (w - 16, 16), (16, h - 20), (w - 16, h - 20)):
        doc.add(polygon([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], fill=pal("gold.light")))
    if kind == "popup":
        doc.add(path(f"M40 2 L{w - 40} 2 L{w - 56} 44 L56 44 Z", fill=doc.lin([(0, pal("lacquer.red")), (1, pal("lacquer.redDark"))], 0, 0, 0, 1), stroke=pal("gold.main"), sw=2))
        doc.add(scenery.clouds(doc, w, 40, 2, mix(pal("lacquer.red"), "#ffffff", 0.2), seed=4, scale=0.35))
    return doc


def button(kind, pressed=False):
    doc = Svg(240, 72)
    if kind == "primary":
        hi, mid, lo = pal("ui.buttonHi"), pal("ui.button"), pal("ui.buttonLow")
    elif kind == "secondary":
        hi, mid, lo = pal("ui.buttonSecondaryHi"), pal("ui.buttonSecondary"), pal("ground.tealDeep")
    elif kind == "danger":
        hi, mid, lo = "#e26a5a", pal("lacquer.red"), pal("lacquer.redDark")
    else:
        hi, mid, lo = pal("ui.disabledHi"), pal("ui.disabled"), "#3a4150"
    drop = 3 if pressed else 8
    doc.add(rect(4, 8, 232, 62, r=31, fill=pal("ui.shadow"), op=0.45))
    doc.add(rect(4, 2 + (8 - drop) + drop - 2, 232, 60, r=30, fill=lo))
    top = 2 + (8 - drop)
    doc.add(rect(4, top, 232, 58, r=29, fill=doc.lin([(0, hi), (0.55, mid), (1, mix(mid, lo, 0.5))], 0, 0, 0, 1), stroke=lo, sw=1.5))
    doc.add(rect(14, top + 5, 212, 14, r=7, fill="#ffffff", op=0.18 if not pressed else 0.08))
    doc.add(rect(10, top + 4, 220, 50, r=25, stroke=pal("gold.light") if kind != "disabled" else "#aab2bd", sw=1, op=0.6))
    return doc


def round_button(pressed=False):
    doc = Svg(96, 96)
    doc.add(circle(48, 52, 44, fill=pal("ui.shadow"), op=0.45))
    dy = 3 if pressed else 0
    doc.add(circle(48, 50, 43, fill=pal("gold.dark")))
    doc.add(circle(48, 46 + dy, 43, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(48, 46 + dy, 37, fill=doc.rad([(0, pal("ground.inkLight")), (1, pal("ground.inkDeep"))], cy=0.3, r=0.75)))
    return doc


def toggle(on):
    doc = Svg(96, 52)
    doc.add(rect(2, 4, 92, 46, r=23, fill=pal("ui.shadow"), op=0.4))
    doc.add(rect(2, 2, 92, 44, r=22, fill=pal("state.confirmDark") if on else pal("ground.inkDeep"), stroke=pal("gold.mid"), sw=2))
    cx = 70 if on else 26
    doc.add(circle(cx, 24, 17, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    if on:
        doc.add(path("M62 24 L68 30 L78 18", stroke=pal("ground.inkDeep"), sw=3.2))
    else:
        doc.add(path("M20 18 L32 30 M32 18 L20 30", stroke=pal("ground.inkDeep"), sw=3.2))
    return doc


# ---- icons (gold line drawings on a transparent ground, 64 x 64) --------------

def icon(name):
    doc = Svg(64, 64)
    g = pal("gold.light")
    d = pal("ground.inkDeep")
    sw = 5
    def line(dd, w=sw):
        return [path(dd, stroke=d, sw=w + 3, op=0.6), path(dd, stroke=g, sw=w)]
    shapes = {
        "back": line("M38 14 L20 32 L38 50 M22 32 L50 32"),
        "close": line("M18 18 L46 46 M46 18 L18 46"),
        "play": [polygon([(22, 14), (50, 32), (22, 50)], fill=g, stroke=d, sw=2)],
        "plus": line("M32 14 L32 50 M14 32 L50 32"),
        "minus": line("M14 32 L50 32"),
        "check": line("M14 34 L27 46 L50 18"),
        "next": line("M24 14 L42 32 L24 50"),
        "previous": line("M40 14 L22 32 L40 50"),
        "settings": [circle(32, 32, 11, stroke=g, sw=5)] + [group([rect(-4, -24, 8, 10, r=2, fill=g)], f"translate(32 32) rotate({a})") for a in range(0, 360, 45)],
        "info": [circle(32, 32, 22, stroke=g, sw=4), rect(29, 28, 6, 18, r=2, fill=g), circle(32, 20, 3.6, fill=g)],
        "rulebook": [path("M10 16 Q22 12 32 18 Q42 12 54 16 L54 50 Q42 46 32 52 Q22 46 10 50 Z", fill=d, stroke=g, sw=3.5), path("M32 18 L32 52", stroke=g, sw=3)],
        "achievements": [path("M20 12 L44 12 L44 26 Q44 40 32 40 Q20 40 20 26 Z", fill=g), path("M20 16 Q10 16 12 26 Q14 32 22 32 M44 16 Q54 16 52 26 Q50 32 42 32", stroke=g, sw=3), rect(28, 40, 8, 8, fill=g), rect(20, 48, 24, 6, r=2, fill=g)],
        "friends": [circle(24, 24, 8, fill=g), circle(42, 26, 7, fill=g), path("M10 50 Q12 36 24 36 Q36 36 38 50 Z", fill=g), path("M36 38 Q42 34 48 36 Q56 40 56 50 L42 50", fill=g)],
        "online": [circle(32, 32, 22, stroke=g, sw=3.5), path("M10 32 L54 32 M32 10 Q18 32 32 54 M32 10 Q46 32 32 54", stroke=g, sw=3)],
        "local": [rect(10, 24, 44, 8, r=2, fill=g), rect(14, 32, 5, 18, fill=g), rect(45, 32, 5, 18, fill=g), rect(20, 12, 10, 12, r=2, fill=g), rect(34, 14, 10, 10, r=2, fill=g)],
        "sound_on": [polygon([(12, 26), (22, 26), (34, 16), (34, 48), (22, 38), (12, 38)], fill=g), path("M40 22 Q46 32 40 42 M46 16 Q56 32 46 48", stroke=g, sw=3.5)],
        "sound_off": [polygon([(12, 26), (22, 26), (34, 16), (34, 48), (22, 38), (12, 38)], fill=g), path("M40 24 L54 40 M54 24 L40 40", stroke=g, sw=4)],
        "music": [path("M24 46 L24 16 L48 12 L48 42", stroke=g, sw=4), ellipse(19, 47, 7, 5, fill=g), ellipse(43, 43, 7, 5, fill=g)],
        "hint": [path("M32 10 Q48 10 48 28 Q48 36 40 42 L40 48 L24 48 L24 42 Q16 36 16 28 Q16 10 32 10 Z", fill=g), rect(24, 50, 16, 5, r=2, fill=g)],
        "tutorial": [polygon([(6, 26), (32, 14), (58, 26), (32, 38)], fill=g), path("M16 31 L16 44 Q32 54 48 44 L48 31", fill=g), path("M54 28 L54 44", stroke=g, sw=3)],
        "zoom": [circle(27, 27, 14, stroke=g, sw=4.5), path("M38 38 L52 52", stroke=g, sw=6)],
        "castle": [rect(12, 24, 40, 28, fill=g), *[rect(12 + i * 10, 16, 6, 10, fill=g) for i in range(5)], path("M28 52 L28 40 Q32 36 36 40 L36 52 Z", fill=d)],
        "clock": [circle(32, 32, 22, stroke=g, sw=4), path("M32 18 L32 32 L42 38", stroke=g, sw=4)],
        "leaderboard": [rect(8, 34, 14, 20, fill=g), rect(25, 20, 14, 34, fill=g), rect(42, 28, 14, 26, fill=g)],
        "profile": [circle(32, 22, 10, fill=g), path("M12 54 Q14 34 32 34 Q50 34 52 54 Z", fill=g)],
        "delete": [rect(18, 20, 28, 32, r=3, fill=g), rect(14, 14, 36, 5, r=2, fill=g), rect(27, 9, 10, 5, r=2, fill=g)],
        "share": [circle(18, 32, 7, fill=g), circle(46, 18, 7, fill=g), circle(46, 46, 7, fill=g), path("M18 32 L46 18 M18 32 L46 46", stroke=g, sw=3.5)],
    }
    doc.add(shapes[name])
    return doc


ICONS = ["back", "close", "play", "plus", "minus", "check", "next", "previous", "settings", "info", "rulebook", "achievements", "friends",
         "online", "local", "sound_on", "sound_off", "music", "hint", "tutorial", "zoom", "castle", "clock", "leaderboard", "profile", "delete", "share"]


def cursor(pressed):
    """A brush-tipped pointer; the hot spot is the tip at (2, 2)."""
    doc = Svg(32, 32)
    doc.add(path("M3 3 L3 25 L9 19 L13 29 L18 27 L14 17 L22 17 Z", fill=pal("ground.inkDeep"), stroke=pal("ground.inkDeep"), sw=3))
    doc.add(path("M3 3 L3 25 L9 19 L13 29 L18 27 L14 17 L22 17 Z", fill=pal("gold.light") if not pressed else pal("state.confirm"), stroke=pal("gold.dark"), sw=1))
    if pressed:
        doc.add(circle(3, 3, 3, fill=pal("ivory.highlight")))
    return doc


def window_icon():
    doc = Svg(256, 256)
    doc.add(rect(8, 8, 240, 240, r=56, fill=doc.lin([(0, pal("ground.inkLight")), (1, pal("ground.inkDeep"))], 0, 0, 0, 1)))
    doc.add(rect(16, 16, 224, 224, r=48, stroke=pal("gold.main"), sw=4))
    doc.add(emblem(doc, 128, 128, 96))
    return doc


def cross():
    doc = Svg(96, 96)
    doc.add(circle(48, 48, 44, fill=pal("ground.inkDeep"), stroke=pal("gold.mid"), sw=3))
    doc.add(path("M30 30 L66 66 M66 30 L30 66", stroke=pal("state.refuse"), sw=9))
    doc.add(path("M30 30 L66 66 M66 30 L30 66", stroke="#f0a098", sw=3))
    return doc


def player_count(n):
    doc = Svg(200, 100)
    doc.add(rect(2, 2, 196, 96, r=22, fill=doc.lin([(0, pal("ground.inkMid")), (1, pal("ground.inkDeep"))], 0, 0, 0, 1), stroke=pal("gold.main"), sw=2.5))
    for i in range(n):
        x = 100 + (i - (n - 1) / 2) * 36
        s = pal(f"seats.{i}")
        doc.add(circle(x, 42, 15, fill=s["main"], stroke=s["dark"], sw=2))
        doc.add(season_motif(doc, i, x, 42, 8, s["light"], s["dark"]))
        doc.add(path(f"M{x - 14} 82 Q{x} 60 {x + 14} 82 Z", fill=s["main"], stroke=s["dark"], sw=1.5))
    for i in range(n, 4):
        x = 100 + (i - 1.5) * 36
    return doc


# ---- season themes --------------------------------------------------------

def season_panel(seat, landscape):
    s = pal(f"seats.{seat}")
    w, h = (180, 420) if landscape else (420, 150)
    doc = Svg(w, h)
    doc.add(rect(3, 6, w - 6, h - 6, r=22, fill=pal("ui.shadow"), op=0.4))
    doc.add(rect(2, 2, w - 4, h - 6, r=22, fill=doc.lin([(0, mix(s["main"], pal("ground.inkDeep"), 0.45)), (1, mix(s["dark"], pal("ground.inkDeep"), 0.6))], 0, 0, 1 if not landscape else 0, 0 if not landscape else 1),
                 stroke=s["main"], sw=3))
    doc.add(rect(9, 9, w - 18, h - 20, r=16, stroke=pal("gold.main"), sw=1.2, op=0.6))
    # Faint season signs scattered on the cloth.
    import random
    rnd = random.Random(seat + (10 if landscape else 0))
    for _ in range(7):
        x, y = rnd.uniform(24, w - 24), rnd.uniform(24, h - 24)
        doc.add(group(season_motif(doc, seat, x, y, rnd.uniform(6, 11), s["light"], s["dark"]), op=0.18))
    mx, my = (w / 2, 46) if landscape else (46, h / 2 - 2)
    doc.add(circle(mx, my, 30, fill=s["dark"], stroke=pal("gold.main"), sw=2.5))
    doc.add(season_motif(doc, seat, mx, my, 18, s["light"], s["dark"]))
    return doc


def season_decoration(seat, part):
    """Front and back of a seat's season on the new-game page: a hanging banner."""
    s = pal(f"seats.{seat}")
    doc = Svg(120, 200)
    if part == "back":
        doc.add(path("M14 10 L106 10 L106 170 L60 194 L14 170 Z", fill=mix(s["dark"], "#000000", 0.3)))
        doc.add(rect(6, 4, 108, 10, r=5, fill=pal("gold.dark")))
        return doc
    doc.add(path("M18 12 L102 12 L102 164 L60 186 L18 164 Z", fill=doc.lin([(0, s["light"]), (0.4, s["main"]), (1, s["dark"])], 0, 0, 1, 1), stroke=s["dark"], sw=2))
    doc.add(path("M26 20 L94 20 L94 158 L60 176 L26 158 Z", stroke=pal("gold.light"), sw=1.5, op=0.8))
    # Autumn's leaf in rust: its light gold would vanish on the amber cloth.
    doc.add(season_motif(doc, seat, 60, 80, 28, {2: s["accent"], 3: "#ffffff"}.get(seat, s["light"]), s["dark"]))
    doc.add(rect(4, 4, 112, 12, r=6, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 0, 1)))
    return doc


def turnorder_drape(seat):
    s = pal(f"seats.{seat}")
    doc = Svg(160, 240)
    doc.add(path("M10 6 L150 6 L150 200 Q80 236 10 200 Z", fill=doc.lin([(0, s["main"]), (1, s["dark"])], 0, 0, 0, 1), stroke=pal("gold.main"), sw=3))
    doc.add(path("M22 16 L138 16 L138 194 Q80 224 22 194 Z", stroke=pal("gold.light"), sw=1.2, op=0.7))
    doc.add(group(season_motif(doc, seat, 80, 176, 16, s["accent"] if seat == 2 else s["light"], s["dark"]), op=0.9))
    return doc


HOME_BUTTONS = ["local", "online", "tutorial", "rulebook", "options", "achievements", "credits", "quit"]
SKIN_ICON = {"local": "local", "online": "online", "tutorial": "tutorial", "rulebook": "rulebook", "options": "settings",
             "achievements": "achievements", "credits": "info", "quit": "close"}


def skin(role):
    """Wide home-page button: lacquer plate, gold rim, the role's sign in a medallion at the left."""
    doc = Svg(280, 80)
    main = {"local": pal("ui.button"), "online": pal("ui.buttonSecondary"), "tutorial": pal("ground.tealMid"), "quit": pal("lacquer.red")}.get(role, pal("ui.panelHi"))
    doc.add(rect(4, 8, 272, 70, r=20, fill=pal("ui.shadow"), op=0.45))
    doc.add(rect(2, 2, 276, 70, r=20, fill=doc.lin([(0, mix(main, "#ffffff", 0.2)), (1, mix(main, "#000000", 0.35))], 0, 0, 0, 1), stroke=pal("gold.main"), sw=2.5))
    doc.add(rect(9, 8, 262, 16, r=8, fill="#ffffff", op=0.12))
    doc.add(circle(40, 37, 27, fill=pal("ground.inkDeep"), stroke=pal("gold.light"), sw=2))
    doc.add(group(icon(SKIN_ICON[role]).body, "translate(18 15) scale(0.69)"))
    doc.add(path("M76 14 L76 60", stroke=pal("gold.main"), sw=1.2, op=0.6))
    return doc


def generate():
    out = {}
    out["skins"] = {r: skin(r).save(f"UI/Skins/{r}.svg") for r in HOME_BUTTONS}
    out["logo"] = logo().save("UI/logo.svg")
    out["splashPortrait"] = splash(False).save("UI/splash_portrait.svg")
    out["splashLandscape"] = splash(True).save("UI/splash_landscape.svg")
    out["backgroundPortrait"] = background(False).save("UI/background_portrait.svg")
    out["backgroundLandscape"] = background(True).save("UI/background_landscape.svg")
    out["tablePortrait"] = background(False, "table").save("UI/table_portrait.svg")
    out["tableLandscape"] = background(True, "table").save("UI/table_landscape.svg")
    out["panels"] = {k: panel(k).save(f"UI/panel_{k}.svg") for k in ("dark", "paper", "popup", "row", "field")}
    out["buttons"] = {}
    for kind in ("primary", "secondary", "danger", "disabled"):
        out["buttons"][kind] = button(kind).save(f"UI/button_{kind}.svg")
        if kind != "disabled":
            out["buttons"][kind + "_pressed"] = button(kind, True).save(f"UI/button_{kind}_pressed.svg")
    out["buttons"]["round"] = round_button().save("UI/button_round.svg")
    out["buttons"]["round_pressed"] = round_button(True).save("UI/button_round_pressed.svg")
    out["buttons"]["toggle_on"] = toggle(True).save("UI/toggle_on.svg")
    out["buttons"]["toggle_off"] = toggle(False).save("UI/toggle_off.svg")
    out["icons"] = {n: icon(n).save(f"UI/Icons/{n}.svg") for n in ICONS}
    out["cursor"] = cursor(False).save("UI/cursor.svg")
    out["cursorPressed"] = cursor(True).save("UI/cursor_pressed.svg")
    out["windowIcon"] = window_icon().save("UI/window_icon.svg")
    out["graphicX"] = cross().save("UI/none_cross.svg")
    out["playerCount"] = [player_count(n).save(f"PlayerCounts/players_{n}.svg") for n in range(1, 5)]
    out["seasonPanelsPortrait"] = [season_panel(s, False).save(f"Seasons/{n}_portrait.svg") for s, n in enumerate(SEASONS)]
    out["seasonPanelsLandscape"] = [season_panel(s, True).save(f"Seasons/{n}_landscape.svg") for s, n in enumerate(SEASONS)]
    out["seasonFronts"] = [season_decoration(s, "front").save(f"Seasons/{n}_front.svg") for s, n in enumerate(SEASONS)]
    out["seasonBacks"] = [season_decoration(s, "back").save(f"Seasons/{n}_back.svg") for s, n in enumerate(SEASONS)]
    out["turnOrderDrapes"] = [turnorder_drape(s).save(f"Seasons/{n}_turnorder.svg") for s, n in enumerate(SEASONS)]
    return out
