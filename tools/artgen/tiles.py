"""Tile bodies, the 29 faces and their spirit-mode twins, the back, the tap
states and the contact shadows. Every layer shares the tile view box."""

import math

import emblems
from geometry import (BOX_H, BOX_W, CX, CY, FACE_H, FACE_R, FACE_W, FACE_X, FACE_Y, SIDE_DX, SIDE_DY)
from numerals import numeral
from svg import Svg, circle, group, mix, pal, path, poly_d, polygon, rect, star, ellipse

SUIT_FILES = ["merchant", "soldier", "farmer", "season", "wind", "dragon"]
TABLE_SUFFIX = {"merchant": "Merchant", "soldier": "Soldier", "farmer": "Farmer", "season": "Season", "wind": "Wind", "dragon": "Dragon"}


def scheme(suit, spirit=False, value=None):
    s = pal(f"suits.{suit}")
    k = {"main": s["main"], "dark": s["dark"], "light": s["light"], "ink": pal("ink.numeral"),
         "paper": pal("ivory.highlight"), "gold": pal("gold.main"), "wood": "#8a5a2b"}
    if suit == "season" and value:
        face = pal("seasonFaces." + ["spring", "summer", "autumn", "winter"][value - 1])
        k.update(main=face, dark=mix(face, "#1a0a10", 0.55), light=mix(face, "#ffffff", 0.55))
    if spirit:
        # Spirit mode: the same shapes in moonlit inks, darker than the face so they still read.
        glow, deep = pal("spirit.glow"), pal("spirit.deep")
        k.update(main=mix(k["main"], pal("spirit.violet"), 0.55), dark=deep, light=mix(k["light"], glow, 0.6),
                 gold=mix(k["gold"], glow, 0.5), ink=deep, paper="#eef7f6", wood=mix("#8a5a2b", deep, 0.5))
    return k


# ---- body ---------------------------------------------------------------

def body_layers(doc, face_tint=None, pressed=0.0):
    """Extruded ivory block: lacquered backing below, ivory top, bevelled face."""
    iv = pal("ivory")
    lq = pal("lacquer")
    els = []
    dx, dy = SIDE_DX * (1 - pressed), SIDE_DY * (1 - pressed)
    ox, oy = SIDE_DX * pressed, SIDE_DY * pressed
    steps = 12
    for i in range(steps, 0, -1):
        t = i / steps
        if t > 0.55:
            col = mix(lq["backDark"], lq["back"], (1 - t) / 0.45)
        else:
            col = mix(iv["sideDark"], iv["side"], (0.55 - t) / 0.55)
        els.append(rect(FACE_X + ox + dx * t, FACE_Y + oy + dy * t, FACE_W, FACE_H, r=FACE_R, fill=col))
    # A seam of gold where the ivory meets the lacquer.
    els.append(rect(FACE_X + ox + dx * 0.55, FACE_Y + oy + dy * 0.55, FACE_W, FACE_H, r=FACE_R, stroke=pal("gold.mid"), sw=0.8, op=0.8))
    bevel = doc.lin([(0, iv["highlight"]), (0.5, iv["faceLow"]), (1, iv["bevel"])], 0, 0, 1, 1)
    face = doc.lin([(0, iv["highlight"]), (0.55, face_tint or iv["face"]), (1, iv["faceLow"])], 0.2, 0, 0.8, 1)
    els.append(rect(FACE_X + ox, FACE_Y + oy, FACE_W, FACE_H, r=FACE_R, fill=bevel, stroke=iv["edge"], sw=0.9))
    els.append(rect(FACE_X + ox + 3.2, FACE_Y + oy + 3.2, FACE_W - 6.4, FACE_H - 6.4, r=FACE_R - 2.5, fill=face))
    els.append(rect(FACE_X + ox + 5.5, FACE_Y + oy + 5.5, FACE_W - 11, FACE_H - 11, r=FACE_R - 4, stroke=pal("gold.main"), sw=0.9, op=0.45))
    return els


def body(kind="normal"):
    doc = Svg(BOX_W, BOX_H)
    if kind == "pressed":
        doc.add(body_layers(doc, pressed=0.45))
        doc.add(rect(FACE_X + SIDE_DX * 0.45, FACE_Y + SIDE_DY * 0.45, FACE_W, FACE_H, r=FACE_R, fill=pal("ground.ink"), op=0.14))
    elif kind == "confirm":
        doc.add(body_layers(doc, pressed=0.45))
        ox, oy = SIDE_DX * 0.45, SIDE_DY * 0.45
        c = pal("state.confirm")
        doc.add(rect(FACE_X + ox + 1.2, FACE_Y + oy + 1.2, FACE_W - 2.4, FACE_H - 2.4, r=FACE_R - 1, stroke=pal("state.confirmDark"), sw=5))
        doc.add(rect(FACE_X + ox + 1.2, FACE_Y + oy + 1.2, FACE_W - 2.4, FACE_H - 2.4, r=FACE_R - 1, stroke=c, sw=3))
        doc.add(check_badge(doc, FACE_X + ox + FACE_W - 6, FACE_Y + oy + 6, 10))
    elif kind == "hint":
        doc.add(body_layers(doc, face_tint="#f7e7b5"))
        h = pal("state.hint")
        doc.add(rect(FACE_X + 0.8, FACE_Y + 0.8, FACE_W - 1.6, FACE_H - 1.6, r=FACE_R, stroke=pal("gold.dark"), sw=4.5))
        doc.add(rect(FACE_X + 0.8, FACE_Y + 0.8, FACE_W - 1.6, FACE_H - 1.6, r=FACE_R, stroke=h, sw=2.6))
        # Corner sparks: a hint shows by shape too, not only by its warm colour.
        for x, y in ((FACE_X + 4, FACE_Y + 4), (FACE_X + FACE_W - 4, FACE_Y + 4), (FACE_X + 4, FACE_Y + FACE_H - 4), (FACE_X + FACE_W - 4, FACE_Y + FACE_H - 4)):
            doc.add(polygon(star(x, y, 7, 2.2, 4, rot=-90), fill=pal("gold.light"), stroke=pal("gold.dark"), sw=0.7))
    elif kind == "place":
        # A free place on a player board: a ghost of a tile with a dashed rim.
        g = pal("ground")
        doc.add(rect(FACE_X + 2, FACE_Y + 2, FACE_W + SIDE_DX - 2, FACE_H + SIDE_DY - 2, r=FACE_R, fill=g["inkDeep"], op=0.35))
        doc.add(rect(FACE_X + 1, FACE_Y + 1, FACE_W - 2, FACE_H - 2, r=FACE_R, fill=pal("ivory.face"), op=0.18,
                     stroke=pal("gold.light"), sw=2.2, extra=' stroke-dasharray="7 5"'))
        doc.add(path(f"M{CX - 10} {CY} L{CX + 10} {CY} M{CX} {CY - 10} L{CX} {CY + 10}", stroke=pal("gold.light"), sw=3, op=0.9))
    else:
        doc.add(body_layers(doc))
    return doc


def check_badge(doc, cx, cy, r):
    return [circle(cx, cy, r + 1.2, fill=pal("state.confirmDark")),
            circle(cx, cy, r, fill=doc.rad([(0, "#b8f0d2"), (1, pal("state.check"))], cx=0.4, cy=0.35)),
            path(f"M{cx - r * 0.5} {cy} L{cx - r * 0.12} {cy + r * 0.42} L{cx + r * 0.55} {cy - r * 0.42}", stroke="#ffffff", sw=r * 0.32)]


# ---- faces --------------------------------------------------------------

def face(suit, value, spirit=False):
    doc = Svg(BOX_W, BOX_H)
    k = scheme(suit, spirit, value)
    fn, _ = emblems.SUITS[suit]
    cx, cy = CX, CY
    if spirit:
        glow = doc.rad([(0, pal("spirit.glow"), 0.75), (0.7, pal("spirit.mid"), 0.25), (1, pal("spirit.mid"), 0)], r=0.5)
        doc.add(rect(FACE_X + 4, FACE_Y + 4, FACE_W - 8, FACE_H - 8, r=FACE_R - 3, fill=pal("spirit.glow"), op=0.22))
        doc.add(ellipse(cx, cy + 8, 36, 44, fill=glow))
    # Emblems sit a little low and small enough to leave the numeral corner clear.
    sc = 0.9 if suit in ("merchant", "soldier", "farmer") and value > 1 else 0.94
    doc.add(group(fn(doc, k, value, cx, cy), f"translate({cx:.2f} {cy + 7:.2f}) scale({sc}) translate({-cx:.2f} {-cy:.2f})"))
    # Numeral in the top-left corner, on a small paper patch so emblems never cross it.
    nx, ny, nh = FACE_X + 6, FACE_Y + 5.5, 33
    ink = k["ink"] if not spirit else pal("spirit.deep")
    doc.add(numeral(str(value), nx, ny, nh, fill=ink, outline=k["paper"], ow=4))
    # Suit pip beside the numeral: a second cue for the suit at small sizes.
    doc.add(suit_pip(doc, suit, k, nx + 28, ny + 6))
    if spirit:
        sx, sy = FACE_X + FACE_W - 11, FACE_Y + FACE_H - 11
        doc.add(polygon(star(sx, sy, 7.5, 3, 4), fill=pal("spirit.glow"), stroke=pal("spirit.deep"), sw=1))
    return doc


def suit_pip(doc, suit, k, x, y):
    """Tiny suit sign next to the numeral."""
    if suit == "merchant":
        return [circle(x, y, 3.6, fill=k["main"], stroke=k["dark"], sw=0.8), rect(x - 1.1, y - 1.1, 2.2, 2.2, fill=k["paper"])]
    if suit == "soldier":
        return [polygon([(x, y - 5), (x + 3.2, y + 1), (x, y + 4), (x - 3.2, y + 1)], fill=k["main"], stroke=k["dark"], sw=0.8)]
    if suit == "farmer":
        return [path(f"M{x - 3} {y + 4} Q{x} {y - 6} {x + 4} {y - 3}", stroke=k["dark"], sw=1.6), ellipse(x + 2.5, y - 1, 2, 3, fill=k["main"])]
    if suit == "season":
        return [polygon(star(x, y, 4.4, 2, 5), fill=k["main"], stroke=k["dark"], sw=0.7)]
    if suit == "wind":
        return [path(f"M{x - 4} {y - 1} q2 -3 4 0 t4 0 M{x - 4} {y + 3} q2 -3 4 0 t4 0", stroke=k["main"], sw=1.5)]
    return [polygon([(x, y - 5), (x + 4, y), (x, y + 5), (x - 4, y)], fill=k["main"], stroke=pal("gold.main"), sw=0.9)]


# ---- back ---------------------------------------------------------------

def back(spirit=False):
    """Face-down tile: dark lacquer over the whole face with a gold cloud crest."""
    doc = Svg(BOX_W, BOX_H)
    lq = pal("lacquer")
    base = lq["back"] if not spirit else mix(lq["back"], pal("spirit.violet"), 0.55)
    dark = lq["backDark"] if not spirit else pal("spirit.deep")
    light = lq["backLight"] if not spirit else pal("spirit.mid")
    g = doc.lin([(0, light), (0.5, base), (1, dark)], 0, 0, 1, 1)
    doc.add(rect(FACE_X, FACE_Y, FACE_W, FACE_H, r=FACE_R, fill=g, stroke=pal("ivory.edge"), sw=0.9))
    doc.add(rect(FACE_X + 4, FACE_Y + 4, FACE_W - 8, FACE_H - 8, r=FACE_R - 3, stroke=pal("gold.main"), sw=1.6))
    doc.add(rect(FACE_X + 7, FACE_Y + 7, FACE_W - 14, FACE_H - 14, r=FACE_R - 5, stroke=pal("gold.main"), sw=0.7, op=0.6))
    gold = pal("gold.main") if not spirit else pal("spirit.glow")
    # Lozenge lattice, faint.
    x0, y0, x1, y1 = FACE_X + 8, FACE_Y + 8, FACE_X + FACE_W - 8, FACE_Y + FACE_H - 8
    for i in range(-12, 14):
        for sgn in (1, -1):
            seg = clip_line(x0 + i * 9, y0, x0 + i * 9 + sgn * (y1 - y0) * 0.7, y1, x0, y0, x1, y1)
            if seg:
                doc.add(path("M%.2f %.2f L%.2f %.2f" % seg, stroke=light, sw=0.7, op=0.35))
    doc.add(rect(FACE_X + 8, FACE_Y + 8, FACE_W - 16, FACE_H - 16, r=FACE_R - 5, fill=dark, op=0.25))
    # Central crest: a cloud knot in a ring.
    cx, cy = CX, CY
    doc.add(circle(cx, cy, 21, fill=dark, stroke=gold, sw=2))
    for a in range(0, 360, 90):
        doc.add(group([path("M0 -6 C-7 -6 -9 -15 -2 -17 C3 -18 6 -13 3 -10", stroke=gold, sw=2.2)], f"translate({cx} {cy}) rotate({a})"))
    doc.add(polygon([(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)], fill=gold))
    for y in (FACE_Y + 16, FACE_Y + FACE_H - 16):
        doc.add(polygon([(cx, y - 4), (cx + 4, y), (cx, y + 4), (cx - 4, y)], fill=gold, op=0.9))
    if spirit:
        doc.add(polygon(star(FACE_X + FACE_W - 11, FACE_Y + FACE_H - 11, 7.5, 3, 4), fill=pal("spirit.glow"), stroke=pal("spirit.deep"), sw=1))
    return doc


def clip_line(ax, ay, bx, by, x0, y0, x1, y1):
    """Liang-Barsky clip of a segment to a rectangle."""
    dx, dy = bx - ax, by - ay
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
        if p == 0:
            if q < 0:
                return None
            continue
        r = q / p
        if p < 0:
            t0 = max(t0, r)
        else:
            t1 = min(t1, r)
    if t0 >= t1:
        return None
    return (ax + dx * t0, ay + dy * t0, ax + dx * t1, ay + dy * t1)


# ---- overlays: selection, refusal, markers ----------------------------------

def overlay(kind):
    doc = Svg(BOX_W, BOX_H)
    if kind == "select":
        c, d = pal("state.select"), pal("gold.dark")
        doc.add(rect(FACE_X + 1.5, FACE_Y + 1.5, FACE_W - 3, FACE_H - 3, r=FACE_R, stroke=d, sw=5.5))
        doc.add(rect(FACE_X + 1.5, FACE_Y + 1.5, FACE_W - 3, FACE_H - 3, r=FACE_R, stroke=c, sw=3))
        # Corner brackets make the selection read without colour.
        L = 16
        for x, y, sx, sy in ((FACE_X + 5, FACE_Y + 5, 1, 1), (FACE_X + FACE_W - 5, FACE_Y + 5, -1, 1),
                             (FACE_X + 5, FACE_Y + FACE_H - 5, 1, -1), (FACE_X + FACE_W - 5, FACE_Y + FACE_H - 5, -1, -1)):
            doc.add(path(f"M{x} {y + sy * L} L{x} {y} L{x + sx * L} {y}", stroke=d, sw=6.5, cap="round"))
            doc.add(path(f"M{x} {y + sy * L} L{x} {y} L{x + sx * L} {y}", stroke="#fffbe8", sw=3.5, cap="round"))
    elif kind == "refuse":
        r, d = pal("state.refuse"), pal("state.refuseDark")
        doc.add(rect(FACE_X, FACE_Y, FACE_W, FACE_H, r=FACE_R, fill=r, op=0.22, stroke=d, sw=3))
        cx, cy = CX, CY
        doc.add(circle(cx, cy, 20, fill="#ffffff", op=0.85, stroke=d, sw=3.5))
        doc.add(circle(cx, cy, 20, stroke=r, sw=2))
        doc.add(path(f"M{cx - 13} {cy + 13} L{cx + 13} {cy - 13}", stroke=d, sw=6))
        doc.add(path(f"M{cx - 13} {cy + 13} L{cx + 13} {cy - 13}", stroke=r, sw=3.5))
    elif kind == "check":
        doc = Svg(40, 40)
        doc.add(check_badge(doc, 20, 20, 16))
    elif kind == "strength_unavailable":
        # A tile the Spirit of Strength may not lift: a chain across the face.
        d = pal("spirit.deep")
        doc.add(rect(FACE_X, FACE_Y, FACE_W, FACE_H, r=FACE_R, fill=d, op=0.45))
        for i in range(5):
            x = FACE_X + 10 + i * 15
            y = FACE_Y + 20 + i * 17
            doc.add(group([ellipse(0, 0, 9, 5, stroke=pal("spirit.glow"), sw=2.6)], f"translate({x} {y}) rotate({45 if i % 2 else -45})"))
        doc.add(circle(CX, CY, 11, fill=d, stroke=pal("spirit.glow"), sw=2))
        doc.add(rect(CX - 5, CY - 2, 10, 8, r=1.5, fill=pal("spirit.glow")))
        doc.add(path(f"M{CX - 3.2} {CY - 2} L{CX - 3.2} {CY - 5} Q{CX} {CY - 10} {CX + 3.2} {CY - 5} L{CX + 3.2} {CY - 2}", stroke=pal("spirit.glow"), sw=1.8))
    elif kind == "consolidation_badge":
        # Under the digits of a set's score: a gold lozenge medal.
        doc = Svg(60, 60)
        doc.add(polygon([(30, 2), (58, 30), (30, 58), (2, 30)], fill=pal("gold.dark")))
        doc.add(polygon([(30, 5), (55, 30), (30, 55), (5, 30)], fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.mid"))], 0, 0, 1, 1)))
        doc.add(polygon([(30, 11), (49, 30), (30, 49), (11, 30)], fill=pal("ground.ink"), stroke=pal("gold.light"), sw=1))
    return doc


# ---- shadows ------------------------------------------------------------

def shadow(kind):
    doc = Svg(BOX_W, BOX_H)
    ink = pal("ui.shadow")
    if kind == "ground":
        # Soft shadow of the whole block on whatever lies below, thrown down and to the right.
        for i, op in enumerate((0.10, 0.10, 0.12, 0.14)):
            grow = 4 - i
            doc.add(rect(FACE_X + SIDE_DX + 2 - grow, FACE_Y + SIDE_DY + 2 - grow, FACE_W + 2 * grow, FACE_H + 2 * grow, r=FACE_R + grow, fill=ink, op=op))
    elif kind == "upper":
        g = doc.lin([(0, ink, 0.55), (1, ink, 0)], 0, 0, 0, 1)
        doc.add(path(f"M{FACE_X + 1} {FACE_Y + FACE_R} Q{FACE_X + 1} {FACE_Y + 1} {FACE_X + FACE_R} {FACE_Y + 1} L{FACE_X + FACE_W - FACE_R - SIDE_DX} {FACE_Y + 1} "
                     f"L{FACE_X + FACE_W - SIDE_DX + 2} {FACE_Y + 15} L{FACE_X + 1} {FACE_Y + 15} Z", fill=g))
    elif kind == "righter":
        g = doc.lin([(0, ink, 0.5), (1, ink, 0)], 0, 0, 1, 0)
        doc.add(path(f"M{FACE_X + FACE_R} {FACE_Y + 1} Q{FACE_X + 1} {FACE_Y + 1} {FACE_X + 1} {FACE_Y + FACE_R} L{FACE_X + 1} {FACE_Y + FACE_H - FACE_R - SIDE_DY} "
                     f"L{FACE_X + 10} {FACE_Y + FACE_H - SIDE_DY + 4} L{FACE_X + 10} {FACE_Y + 1} Z", fill=g))
    elif kind == "both":
        g = doc.rad([(0, ink, 0.35), (1, ink, 0)], cx=0, cy=0, r=1)
        doc.add(path(f"M{FACE_X + 1} {FACE_Y + 1} L{FACE_X + 22} {FACE_Y + 1} L{FACE_X + 1} {FACE_Y + 22} Z", fill=g))
    elif kind == "both2":
        g = doc.rad([(0, ink, 0.3), (1, ink, 0)], cx=0, cy=1, r=1)
        doc.add(path(f"M{FACE_X + 1} {FACE_Y + FACE_H - SIDE_DY - 14} L{FACE_X + 1} {FACE_Y + FACE_H - 1} L{FACE_X + 14} {FACE_Y + FACE_H - 1} Z", fill=g, op=0.8))
    return doc


def generate():
    out = {"faces": {}, "spiritFaces": {}}
    for suit in SUIT_FILES:
        _, n = emblems.SUITS[suit]
        out["faces"][suit] = [face(suit, v).save(f"Tiles/{suit}_{v}.svg") for v in range(1, n + 1)]
        out["spiritFaces"][suit] = [face(suit, v, True).save(f"Tiles/{suit}_{v}_spirit.svg") for v in range(1, n + 1)]
    for kind in ("normal", "hint", "pressed", "confirm", "place"):
        out["body_" + kind] = body(kind).save(f"Tiles/body_{kind}.svg" if kind != "normal" else "Tiles/body.svg")
    out["back"] = back().save("Tiles/back.svg")
    out["backSpirit"] = back(True).save("Tiles/back_spirit.svg")
    for kind in ("select", "refuse", "check", "strength_unavailable", "consolidation_badge"):
        out[kind] = overlay(kind).save(f"Tiles/{kind}.svg")
    out["shadows"] = {k: shadow(k).save(f"Tiles/shadow_{k}.svg") for k in ("ground", "upper", "righter", "both", "both2")}
    return out
