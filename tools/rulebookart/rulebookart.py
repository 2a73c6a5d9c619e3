"""Draws the rulebook's pictures from the game's own sprites.

Every picture is an SVG composed of the sprites under assets/Sprites (tiles, shrines, boards,
tokens, spirits, dragons) plus a few marks drawn here, so the book always shows the pieces the
match screen shows. Output: assets/RulebookImages/HANDBOOK_IMG<page>.svg.

    python3 tools/rulebookart/rulebookart.py            write every picture
    python3 tools/rulebookart/rulebookart.py --check    fail when a written picture is out of date
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "artgen"))

from svg import ASSETS, SPRITES, Svg, circle, f, group, pal, path, rect  # noqa: E402
from numerals import numeral, numeral_width  # noqa: E402

OUT = ASSETS / "RulebookImages"
WIDTH = 1024
# Picture heights by page; the book sizes each picture the same way.
HEIGHTS = {2: 1024, 3: 702, 6: 1024, 7: 440, 8: 450, 9: 712.9088, 11: 597.7088, 12: 837.12, 13: 693.76,
           14: 464.58878, 15: 1024, 16: 490.18878, 17: 847.36, 20: 349.3888}
SPIRITS = ["beauty", "elegance", "wind", "deception", "strength", "change", "faith", "destruction", "deep",
           "cunning"]
DRAGONS = ["humility", "tranquility", "righteousness", "bravery", "majesty", "power", "harmony", "knowledge",
           "devotion", "fortitude"]
FIRST_SPIRIT_PAGE = 23
FIRST_DRAGON_PAGE = 34
for i in range(10):
    HEIGHTS[FIRST_SPIRIT_PAGE + i] = 1024
    HEIGHTS[FIRST_DRAGON_PAGE + i] = 1024

# Tile geometry shared with the match screen: box, stacking offset per floor, board pitch.
TILE_W, TILE_H = 100, 132
FLOOR_DX, FLOOR_DY = -7, -13
PITCH_X, PITCH_Y = 81, 107

GOLD = pal("gold.main")
GOLD_LIGHT = pal("gold.light")
INK = pal("ground.ink")


class Sprites:
    """Sprites inlined into one picture, each once per use with its gradient ids made unique."""

    def __init__(self, doc):
        self.doc = doc
        self.uses = 0

    def place(self, rel, x, y, w=None, h=None, op=None):
        text = (SPRITES / (rel + ".svg")).read_text()
        head = re.search(r"<svg[^>]*>", text).group(0)
        vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).split()]
        body = text[len(head):text.rindex("</svg>")]
        self.uses += 1
        prefix = f"s{self.uses}_"
        body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
        body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
        defs = re.search(r"<defs>(.*?)</defs>", body, re.S)
        if defs:
            self.doc.defs.append(defs.group(1))
            body = body.replace(defs.group(0), "")
        sx = (w / vb[2]) if w else 1.0
        sy = (h / vb[3]) if h else sx
        if w and not h:
            sy = sx
        if h and not w:
            sx = sy
        tr = f"translate({f(x)} {f(y)}) scale({f(sx)} {f(sy)}) translate({f(-vb[0])} {f(-vb[1])})"
        return group([body], tr, op)


def card(doc, h):
    """The dark table every picture sits on, so ivory tiles stand out on the paper page."""
    fill = doc.rad([(0, pal("ground.tealDeep")), (1, pal("ground.inkDeep"))], cx=0.5, cy=0.4, r=0.75)
    return [rect(6, 6, WIDTH - 12, h - 12, 44, fill=fill, stroke=pal("gold.dark"), sw=6),
            rect(22, 22, WIDTH - 44, h - 44, 32, stroke=GOLD, sw=2, op=0.5)]


def tile(sp, kind, x, y, s=1.0, op=None):
    """One tile with its top-left box corner at (x, y). kind: 'merchant_3', 'back' or 'shrine'."""
    w, h = TILE_W * s, TILE_H * s
    if kind == "back":
        return sp.place("Tiles/back", x, y, w, h, op)
    if kind == "shrine":
        return sp.place("Shrines/shrine", x, y, w, h, op)
    return group([sp.place("Tiles/body", x, y, w, h), sp.place(f"Tiles/{kind}", x, y, w, h)], op=op)


def stack(sp, layers, x, y, s=1.0):
    """A stack bottom up, each floor shifted up and left as on the boards."""
    return [tile(sp, kind, x + i * FLOOR_DX * s, y + i * FLOOR_DY * s, s) for i, kind in enumerate(layers)]


def top_of(layers, x, y, s=1.0):
    """Where the next floor of a stack would stand."""
    n = len(layers)
    return x + n * FLOOR_DX * s, y + n * FLOOR_DY * s


def mark(sp, good, cx, cy, r=34):
    """A tick or a cross, centred."""
    if good:
        return sp.place("Tiles/check", cx - r, cy - r, 2 * r, 2 * r)
    stroke = "#ffffff"
    d = r * 0.42
    return [circle(cx, cy, r * 0.98, fill="#6d1611"), circle(cx, cy, r * 0.9, fill="#d0433a"),
            path(f"M{f(cx - d)} {f(cy - d)} L{f(cx + d)} {f(cy + d)} M{f(cx + d)} {f(cy - d)} L{f(cx - d)} {f(cy + d)}",
                 stroke=stroke, sw=r * 0.3)]


def arrow(x0, y0, x1, y1, w=18, color=None):
    """A straight arrow with a solid head."""
    color = color or GOLD_LIGHT
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    hx, hy = x1 - ux * w * 2.2, y1 - uy * w * 2.2
    px, py = -uy * w * 1.5, ux * w * 1.5
    return [path(f"M{f(x0)} {f(y0)} L{f(hx)} {f(hy)}", stroke=color, sw=w),
            path(f"M{f(x1)} {f(y1)} L{f(hx + px)} {f(hy + py)} L{f(hx - px)} {f(hy - py)} Z", fill=color)]


def plus(cx, cy, r=26, color=None):
    color = color or GOLD_LIGHT
    t = r * 0.36
    return path(f"M{f(cx - t)} {f(cy - r)} h{f(2 * t)} v{f(r - t)} h{f(r - t)} v{f(2 * t)} h{f(t - r)} v{f(r - t)} "
                f"h{f(-2 * t)} v{f(t - r)} h{f(t - r)} v{f(-2 * t)} h{f(r - t)} Z", fill=color)


def points(text, cx, cy, h=80, plus_sign=True, color=None):
    """'+n' in the ink numerals, centred."""
    color = color or GOLD_LIGHT
    width = numeral_width(text, h) + (h * 0.62 if plus_sign else 0)
    x = cx - width / 2
    els = []
    if plus_sign:
        els.append(plus(x + h * 0.26, cy, h * 0.26, color))
        x += h * 0.62
    els += numeral(text, x, cy - h / 2, h, color, outline=INK, ow=h * 0.08)
    return els


def board(sp, stacks, x, y, s, season="spring"):
    """A player board with stacks: {(bx, by): [layers]}; drawn rows top down."""
    els = [sp.place(f"PlayerBoards/board_{season}", x, y, 633 * s, 795 * s)]
    for by in range(6):
        for bx in range(6):
            layers = stacks.get((bx, by))
            if layers:
                els += stack(sp, layers, x + (64 + bx * PITCH_X) * s, y + (64 + by * PITCH_Y) * s, s)
    return els


def slot_centre(bx, by, x, y, s, floors=0):
    return (x + (64 + bx * PITCH_X + 43 + floors * FLOOR_DX) * s, y + (64 + by * PITCH_Y + 56 + floors * FLOOR_DY) * s)


# The pictures, one function per page --------------------------------------------------------------


def castle_picture(doc, sp, h):
    return [sp.place("Castles/TheFourSeasons", 112, 90, 800 * 1118 / 1196, 800),
            sp.place("Tokens/countdown", 820, 830, 120, 120)]


def tiles_picture(doc, sp, h):
    els = []
    s, px, py = 0.92, 86, 150
    x0, y0 = 52, (h - 3 * py) / 2 + 10
    for row, suit in enumerate(["merchant", "soldier", "farmer"]):
        for v in range(6):
            els.append(tile(sp, f"{suit}_{v + 1}", x0 + v * px, y0 + row * py, s))
    for row, (suit, n) in enumerate([("season", 4), ("wind", 4), ("dragon", 3)]):
        for v in range(n):
            els.append(tile(sp, f"{suit}_{v + 1}", x0 + 6 * px + 40 + v * px, y0 + row * py, s))
    els.append(rect(x0 + 6 * px + 12, y0 - 20, 4, 3 * py, fill=GOLD, op=0.6))
    return els


def free_tiles_picture(doc, sp, h):
    # A corner of a castle: a ground floor five tiles wide and two deep, three tiles above it.
    s = 1.5
    x0, y0 = 170, 330
    ground = [["farmer_2", "wind_3", "merchant_5", "soldier_1", "season_2"],
              ["dragon_1", "merchant_2", "farmer_3", "wind_2", "soldier_3"]]
    upper = [["soldier_4", "merchant_1", "farmer_6"], ["wind_1", "dragon_2", "season_4"]]
    layout = {}
    for yy in range(2):
        for xx in range(5):
            layout[(xx, yy)] = [ground[yy][xx]] + ([upper[yy][xx - 1]] if 1 <= xx <= 3 else [])
    els = []
    for yy in range(2):
        for xx in range(5):
            els += stack(sp, layout[(xx, yy)], x0 + xx * PITCH_X * s, y0 + yy * PITCH_Y * s, s)
    # Upper floor: free on the left or the right, except the middle one. Ground floor: not the top.
    for yy in range(2):
        for xx in range(5):
            floors = len(layout[(xx, yy)]) - 1
            cx = x0 + (xx * PITCH_X + 43 + floors * FLOOR_DX) * s
            cy = y0 + (yy * PITCH_Y + 56 + floors * FLOOR_DY) * s
            if floors == 1:
                els.append(mark(sp, xx != 2, cx, cy, 40))
            elif xx in (0, 4):
                els.append(mark(sp, False, cx, cy, 30))
    return els


def pair_picture(doc, sp, h):
    s = 1.6
    y = (h - TILE_H * s) / 2
    els = [tile(sp, "merchant_4", 90, y, s), plus(300, h / 2, 34),
           tile(sp, "merchant_4", 360, y, s), mark(sp, True, 360 + 70 * s, y + 20, 38)]
    els += [tile(sp, "merchant_3", 620, y, s, op=0.9), mark(sp, False, 620 + 70 * s, y + 20, 38),
            tile(sp, "farmer_4", 790, y, s, op=0.9), mark(sp, False, 790 + 70 * s, y + 20, 38)]
    return els


def shrine_pick_picture(doc, sp, h):
    s = 1.6
    y = (h - TILE_H * s) / 2
    return [tile(sp, "wind_2", 240, y, s), plus(470, h / 2, 34), tile(sp, "shrine", 540, y, s),
            mark(sp, True, 540 + 70 * s, y + 20, 38)]


def discard_picture(doc, sp, h):
    s = 2.0
    y = (h - TILE_H * s) / 2
    return [tile(sp, "soldier_6", 170, y, s, op=0.55), mark(sp, False, 170 + 43 * s, y + 56 * s, 50),
            arrow(420, h / 2, 600, h / 2, 20), points("1", 790, h / 2, 150)]


def placing_picture(doc, sp, h):
    s = 1.15
    base = h - 110
    cases = [([], True), (["back"], True), (["back", "back", "back"], True), (["farmer_3"], False),
             (["back", "shrine"], False)]
    els = []
    for i, (layers, good) in enumerate(cases):
        x = 60 + i * 190
        y = base - TILE_H * s
        if layers:
            els += stack(sp, layers, x, y, s)
        else:
            els.append(rect(x + 3 * s, y + 3 * s, 80 * s, 106 * s, 9 * s, stroke=GOLD, sw=4, op=0.8))
        tx, ty = top_of(layers, x, y, s)
        els.append(tile(sp, "soldier_5", tx, ty - 150, s, op=0.45 if not good else 0.95))
        els.append(arrow(tx + 43 * s, ty - 150 + 118 * s, tx + 43 * s, ty + 20, 7))
        els.append(mark(sp, good, tx + 43 * s, ty + 56 * s, 30))
    return els


def set_boards(sp, x, y, s, down):
    set_places = [(1, 2), (2, 2), (2, 3), (3, 3)]
    kinds = ["soldier_2", "soldier_5", "soldier_1", "soldier_6"]
    stacks = {(2, 1): ["farmer_4"], (3, 2): ["merchant_3"], (1, 3): ["wind_1"], (4, 3): ["farmer_5"],
              (3, 4): ["farmer_1"], (2, 4): ["season_3"]}
    for p, k in zip(set_places, kinds):
        stacks[p] = ["back"] if down else [k]
    return board(sp, stacks, x, y, s)


def sets_picture(doc, sp, h):
    s = 0.82
    y = (h - 795 * s) / 2
    small = s * 0.64
    return [set_boards(sp, 40, y, s, False), arrow(575, h / 2, 640, h / 2, 14),
            set_boards(sp, 655, (h - 795 * small) / 2, small, True)]


def set_points_picture(doc, sp, h):
    els = []
    sizes = [(4, 2), (5, 3), (6, 5), (7, 6), (8, 8), (9, 9)]
    colw = 150
    x0 = (WIDTH - colw * len(sizes)) / 2 + colw / 2
    for i, (n, pts) in enumerate(sizes):
        cx = x0 + i * colw
        s = 0.36
        cols = 3
        for t in range(n):
            tx = cx - cols * 34 / 2 + (t % cols) * 34 - 4
            ty = 110 + (t // cols) * 46
            els.append(tile(sp, "back", tx, ty, s))
        els += numeral(str(n), cx, 290, 80, GOLD_LIGHT, anchor="center")
        els += arrow(cx, 395, cx, 470, 9)
        els += points(str(pts), cx, 550, 90)
    return els


def touching_picture(doc, sp, h):
    s = 1.0
    y = (h - 2 * PITCH_Y * s - 30) / 2
    left = [tile(sp, "farmer_2", 120, y, s), tile(sp, "farmer_5", 120 + PITCH_X, y, s),
            tile(sp, "farmer_1", 120 + PITCH_X, y + PITCH_Y, s), mark(sp, True, 120 + PITCH_X + 20, y + PITCH_Y - 5, 40)]
    right = [tile(sp, "farmer_2", 640, y, s), tile(sp, "farmer_6", 640 + PITCH_X, y + PITCH_Y, s),
             mark(sp, False, 640 + PITCH_X - 2, y + PITCH_Y - 4, 40)]
    return left + right


def shrines_picture(doc, sp, h):
    s = 1.18
    x, y = (WIDTH - 633 * s) / 2, (h - 795 * s) / 2
    stacks = {(1, 2): ["back", "shrine"], (2, 2): ["back"], (2, 3): ["back"], (3, 3): ["back"],
              (2, 1): ["farmer_4"], (3, 2): ["merchant_3"], (4, 2): ["back", "shrine"], (4, 3): ["back"],
              (5, 2): ["back", "shrine"], (5, 3): ["back"], (3, 4): ["farmer_1"], (1, 3): ["wind_1"]}
    return board(sp, stacks, x, y, s, "summer")


def shrine_points_picture(doc, sp, h):
    els = []
    s = 0.95
    for i, n in enumerate([1, 2, 3, 4]):
        x = 130 + i * 220
        layers = ["back"] * n + ["shrine"]
        y = h - 150 - TILE_H * s
        els += stack(sp, layers, x, y, s)
        els += points(str(min(n, 3)), x + 45, h - 80, 70)
    return els


def building_picture(doc, sp, h):
    s = 0.95
    x, y = 60, (h - 795 * s) / 2
    stacks = {(2, 0): ["back", "back", "soldier_4"], (3, 0): ["farmer_2"], (1, 1): ["back", "shrine"],
              (2, 1): ["back", "back"], (3, 1): ["back", "back", "back", "shrine"], (4, 1): ["merchant_6"],
              (1, 2): ["season_1"], (2, 2): ["back"], (3, 2): ["back", "merchant_2"], (4, 2): ["wind_4"],
              (2, 3): ["dragon_3"], (3, 3): ["back", "back", "shrine"], (4, 3): ["farmer_5"]}
    els = board(sp, stacks, x, y, s, "autumn")
    # A tile on its way to the top of a face-down stack.
    tx, ty = slot_centre(2, 1, x, y, s, 2)
    els.append(tile(sp, "soldier_2", 760, 120, 1.2))
    els += arrow(760, 200, tx + 10, ty - 10, 12)
    els.append(mark(sp, True, tx, ty, 32))
    return els


def glance_picture(doc, sp, h):
    cy = h / 2 - 30
    els = [tile(sp, "soldier_6", 60, cy - 66 * 0.9, 0.9, op=0.55), points("1", 120 + 50, cy + 120, 60)]
    els.append(sp.place("Tokens/countdown", 250, cy - 55, 110, 110))
    els += points("2", 305, cy + 120, 60)
    for t in range(4):
        els.append(tile(sp, "back", 420 + (t % 2) * 44, cy - 70 + (t // 2) * 58, 0.5))
    els += points("2", 475, cy + 120, 60)
    els += stack(sp, ["back", "back", "shrine"], 610, cy - 70, 0.62)
    els += points("2", 640, cy + 120, 60)
    els.append(sp.place("DragonIcons/harmony", 770, cy - 80, 150, 150))
    return els


# Each spirit's example, a row read left to right: ("g", kinds) touching tiles, ("s", layers) a stack,
# ("ok"/"no", kind) a tile with a tick or a cross, "+" and ">" signs, ("p", n) points.
SPIRIT_EXAMPLES = {
    "beauty": [("g", ["merchant_3", "farmer_3", "soldier_3", "merchant_3"]), ">", ("g", ["back"] * 4), ("p", 3)],
    "elegance": [("g", ["farmer_2", "wind_4", "soldier_1"]), ">", ("ok", "wind_4")],
    "wind": [("s", ["back", "shrine"]), ">", ("s", ["back", "back", "shrine"]), ("p", 2)],
    "deception": [("t", "merchant_4"), "+", ("ok", "soldier_2")],
    "strength": [("s", ["back", "farmer_5"]), ">", ("s", ["back", "back", "farmer_5"])],
    "change": [("g", ["wind_2", "soldier_1", "soldier_4", "soldier_6"]), ">", ("g", ["back"] * 4), ("p", 2)],
    "faith": [("s", ["back", "shrine"]), "+", ("s", ["back", "shrine"]), ("p", 1)],
    "destruction": [("no", "dragon_2"), ">", ("g", [])],
    "deep": [("t", "merchant_2"), "+", ("ok", "merchant_5")],
    "cunning": [("g", ["farmer_1", "farmer_3", "farmer_6"]), ">", ("g", ["back"] * 3), ("p", 2)],
}


def example_row(sp, items, cx, top, s, room=900):
    """Lays out an example row centred on cx, tiles standing on one line, narrowed to fit the room."""
    gap = 30
    natural = example_width(items, s, gap)
    if natural > room:
        s *= (room - gap * (len(items) - 1) - 90 * sum(i in ("+", ">") for i in items)
              - 170 * sum(isinstance(i, tuple) and i[0] == "p" for i in items)) / \
             (natural - gap * (len(items) - 1) - 90 * sum(i in ("+", ">") for i in items)
              - 170 * sum(isinstance(i, tuple) and i[0] == "p" for i in items))
    widths = []
    for item in items:
        if item in ("+", ">"):
            widths.append(90)
        elif item[0] == "g":
            widths.append(max(1, len(item[1])) * PITCH_X * s + (TILE_W - PITCH_X) * s if item[1] else 0)
        elif item[0] == "p":
            widths.append(170)
        else:
            widths.append(TILE_W * s)
    x = cx - (sum(widths) + gap * (len(items) - 1)) / 2
    mid = top + 66 * s
    els = []
    for item, w in zip(items, widths):
        if item == "+":
            els.append(plus(x + w / 2, mid, 28))
        elif item == ">":
            els += arrow(x + 5, mid, x + w - 5, mid, 13)
        elif item[0] == "g":
            els += [tile(sp, kind, x + i * PITCH_X * s, top, s) for i, kind in enumerate(item[1])]
        elif item[0] == "s":
            els += stack(sp, item[1], x, top, s)
        elif item[0] == "p":
            els += points(str(item[1]), x + w / 2, mid, 100)
        else:
            els.append(tile(sp, item[1], x, top, s))
            if item[0] in ("ok", "no"):
                els.append(mark(sp, item[0] == "ok", x + 72 * s, top + 16 * s, 26))
        x += w + gap
    return els


def example_width(items, s, gap):
    total = gap * (len(items) - 1)
    for item in items:
        if item in ("+", ">"):
            total += 90
        elif item[0] == "g":
            total += len(item[1]) * PITCH_X * s + (TILE_W - PITCH_X) * s if item[1] else 0
        elif item[0] == "p":
            total += 170
        else:
            total += TILE_W * s
    return total


def spirit_picture(name):
    def draw(doc, sp, h):
        return [sp.place(f"Spirits/{name}", (WIDTH - 440) / 2, 60, 440, 550),
                example_row(sp, SPIRIT_EXAMPLES[name], WIDTH / 2, 720, 1.2)]
    return draw


# Each dragon's example board: stacks, the places marked as scoring (True) or not (False), the points.
DRAGON_EXAMPLES = {
    "humility": ({(2, 2): ["back", "shrine"], (3, 2): ["back", "back", "merchant_2"], (2, 4): ["back", "shrine"],
                  (1, 4): ["farmer_1"], (2, 3): ["season_2"], (1, 2): ["farmer_3"]},
                 {(2, 2): True, (2, 4): False}, 1),
    "tranquility": ({(1, 1): ["back"], (2, 1): ["back"], (4, 2): ["back"], (4, 3): ["back"], (2, 4): ["back"],
                     (3, 1): ["merchant_4"], (3, 2): ["farmer_2"], (2, 2): ["wind_3"], (2, 3): ["soldier_1"]},
                    {(1, 1): True, (4, 2): True, (2, 4): True}, 3),
    "righteousness": ({(1, 1): ["back", "shrine"], (2, 1): ["back", "shrine"], (3, 1): ["back", "shrine"],
                       (4, 1): ["back", "shrine"], (2, 2): ["back", "shrine"], (3, 3): ["farmer_5"],
                       (2, 3): ["back"]},
                      {(1, 1): True, (2, 1): True, (3, 1): True, (4, 1): True, (2, 2): True}, 8),
    "bravery": ({(2, 2): ["back", "back", "soldier_3"], (1, 2): ["farmer_1"], (3, 2): ["back", "shrine"],
                 (2, 1): ["merchant_5"], (2, 3): ["back", "wind_2"], (4, 4): ["farmer_6"]},
                {(2, 2): True, (4, 4): True, (1, 2): False}, 2),
    "majesty": ({(2, 1): ["back", "back", "merchant_6"], (3, 2): ["back", "back", "soldier_4"],
                 (2, 3): ["back", "back", "back", "farmer_5"], (4, 3): ["farmer_6"]},
                {(2, 1): True, (3, 2): True, (2, 3): True, (4, 3): False}, 15),
    "power": ({(1, 2): ["merchant_3"], (2, 2): ["merchant_5"], (2, 3): ["merchant_6"], (4, 2): ["merchant_6"],
               (3, 3): ["back"], (3, 2): ["soldier_2"]},
              {(1, 2): True, (2, 2): True, (2, 3): True}, 2),
    "harmony": ({(2, 2): ["back", "shrine"], (3, 2): ["back", "shrine"], (2, 3): ["back", "shrine"],
                 (3, 3): ["back", "shrine"], (1, 1): ["farmer_2"], (4, 1): ["soldier_6"], (1, 4): ["wind_1"],
                 (4, 4): ["merchant_3"], (2, 0): ["back", "back"], (3, 0): ["back", "back"],
                 (2, 5): ["back", "back"], (3, 5): ["back", "back"]},
                {}, 12),
    "knowledge": ({(1, 2): ["season_1"], (2, 1): ["season_3"], (3, 3): ["wind_2"], (4, 2): ["dragon_1"],
                   (2, 4): ["dragon_1"], (3, 1): ["back", "dragon_3"], (2, 2): ["back"]},
                  {(1, 2): True, (2, 1): True, (3, 3): True, (4, 2): True, (3, 1): True, (2, 4): False}, 10),
    "devotion": ({(2, 2): ["back", "shrine"], (3, 2): ["dragon_2"], (2, 4): ["back", "shrine"],
                  (3, 4): ["farmer_1"], (2, 3): ["back"]},
                 {(2, 2): True, (2, 4): False}, 1),
    "fortitude": ({(0, 2): ["back", "shrine"], (2, 0): ["back", "shrine"], (5, 3): ["back", "shrine"],
                   (2, 2): ["back", "shrine"], (3, 2): ["back"], (1, 2): ["back"]},
                  {(0, 2): True, (2, 0): True, (5, 3): True, (2, 2): False}, 3),
}


def dragon_picture(name):
    def draw(doc, sp, h):
        stacks, marks, score = DRAGON_EXAMPLES[name]
        s = 0.82
        bx, by = 470, (h - 795 * s) / 2
        els = [sp.place(f"Dragons/{name}", 50, by, 400, 400), points(str(score), 250, by + 540, 150)]
        els += board(sp, stacks, bx, by, s)
        for (x, y), good in marks.items():
            cx, cy = slot_centre(x, y, bx, by, s, len(stacks[(x, y)]) - 1)
            # In the top corner, so the piece it marks stays in sight.
            els.append(mark(sp, good, cx + 30 * s, cy - 44 * s, 22))
        return els
    return draw


PICTURES = {2: castle_picture, 3: tiles_picture, 6: free_tiles_picture, 7: pair_picture, 8: shrine_pick_picture,
            9: discard_picture, 11: placing_picture, 12: sets_picture, 13: set_points_picture,
            14: touching_picture, 15: shrines_picture, 16: shrine_points_picture, 17: building_picture,
            20: glance_picture}
for i in range(10):
    PICTURES[FIRST_SPIRIT_PAGE + i] = spirit_picture(SPIRITS[i])
    PICTURES[FIRST_DRAGON_PAGE + i] = dragon_picture(DRAGONS[i])


def render(page):
    h = HEIGHTS[page]
    doc = Svg(WIDTH, round(h, 2))
    sp = Sprites(doc)
    doc.add(card(doc, h), PICTURES[page](doc, sp, h))
    return doc.text()


def main(argv):
    check = "--check" in argv
    OUT.mkdir(parents=True, exist_ok=True)
    stale = []
    for page in sorted(PICTURES):
        target = OUT / f"HANDBOOK_IMG{page}.svg"
        text = render(page)
        if check:
            if not target.exists() or target.read_text() != text:
                stale.append(target.name)
        else:
            target.write_text(text)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    print(f"{len(PICTURES)} pictures {'checked' if check else 'written'} in {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
