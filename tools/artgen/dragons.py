"""The ten dragons. Each has its own pose, horns and motif; the pictures, icons,
tiles, turn-order head and body, home-screen busts and tokens are all built
from that one description."""

import math

from creatures import dragon_head
from geometry import BOX_H, BOX_W, CX, CY
from svg import (Svg, arc_pts, blob, catmull, circle, ellipse, group, mix, pal, path, poly_d, polygon, polyline, rect,
                 regular, smooth_d, star, tube)
import scenery
import tiles

NAMES = ["humility", "tranquility", "righteousness", "bravery", "majesty", "power", "harmony", "knowledge", "devotion", "fortitude"]


# Mane of each dragon: its shape and how much of its own colour the gold takes.
MANES = {"humility": ("cloud", 0.5), "tranquility": ("cloud", 0.35), "righteousness": ("fin", 0.1), "bravery": ("flame", 0.25),
         "majesty": ("spike", 0.0), "power": ("spike", 0.65), "harmony": ("fin", 0.45), "knowledge": ("cloud", 0.15),
         "devotion": ("flame", 0.55), "fortitude": ("fin", 0.7)}


def K(name):
    c = pal(f"dragons.{name}")
    shape, tint = MANES[name]
    return dict(c, gold=pal("gold.main"), mane=mix(pal("gold.main"), c["light"], tint), maneShape=shape, horn=mix(c["light"], "#ffffff", 0.4),
                whisker=pal("gold.light"), ink=pal("ground.inkDeep"), paper=pal("ivory.highlight"))


# ---- motifs (drawn behind or under the dragon) -----------------------------

def m_lotus(doc, k, x, y, s=1.0):
    els = []
    for a in (-60, -30, 0, 30, 60):
        els.append(group([path(f"M0 0 C-9 -12 -6 -26 0 -32 C6 -26 9 -12 0 0 Z", fill=doc.lin([(0, "#ffffff"), (1, pal("spirits.beauty.main"))], 0, 0, 0, 1), stroke=k["dark"], sw=1)],
                         f"translate({x} {y}) rotate({a}) scale({s})"))
    els.append(path(f"M{x - 30 * s} {y + 2} Q{x} {y + 14 * s} {x + 30 * s} {y + 2}", stroke=k["dark"], sw=2))
    return els


def m_moon(doc, k):
    return scenery.moon(doc, 150, 150, 46) + [
        path(f"M{60 + i * 10} {262 + i * 8} Q150 {248 + i * 8} {240 - i * 10} {262 + i * 8}", stroke=k["light"], sw=2, op=0.6 - i * 0.15) for i in range(3)]


def m_sword(doc, k):
    blade = doc.lin([(0, "#ffffff"), (0.5, "#c9d2dc"), (1, "#7f8a96")], 0, 0, 1, 0)
    return [polygon([(144, 50), (150, 30), (156, 50), (156, 250), (144, 250)], fill=blade, stroke=k["dark"], sw=1.4),
            rect(126, 250, 48, 9, r=3, fill=k["gold"], stroke=k["dark"], sw=1.2),
            rect(145, 259, 10, 24, fill=k["dark"]),
            circle(150, 288, 7, fill=k["gold"], stroke=k["dark"], sw=1.2)]


def m_peak(doc, k):
    return [polygon([(40, 300), (120, 196), (150, 214), (196, 168), (270, 300)], fill=doc.lin([(0, pal("ground.tealLight")), (1, pal("ground.tealDeep"))], 0, 0, 0, 1), stroke=pal("ground.inkDeep"), sw=1.5),
            polygon([(196, 168), (178, 192), (190, 188), (196, 200), (206, 186), (214, 190)], fill="#f1f4f6")]


def m_sun(doc, k):
    els = []
    for i in range(24):
        els.append(group([polygon([(-6, -80), (0, -118), (6, -80)], fill=k["gold"], op=0.75)], f"translate(150 150) rotate({i * 15})"))
    els.append(circle(150, 150, 78, fill=doc.rad([(0, "#fff4c8"), (1, pal("gold.main"))], r=0.55), op=0.9))
    return els


def m_bolts(doc, k):
    els = []
    for x, y, s in ((60, 60, 1), (238, 200, 0.8), (70, 230, 0.7)):
        els.append(group([polygon([(10, 0), (-8, 34), (4, 34), (-6, 70), (20, 26), (6, 26), (18, 0)], fill=pal("spirits.faith.main"), stroke=k["dark"], sw=1.5)], f"translate({x} {y}) scale({s})"))
    return els


def m_pearl(doc, k):
    return [circle(150, 150, 30, fill=doc.rad([(0, "#ffffff"), (0.6, k["light"]), (1, k["main"])], cx=0.38, cy=0.32), stroke=k["dark"], sw=2),
            path("M128 150 A22 22 0 0 1 172 150 A11 11 0 0 1 150 150 A11 11 0 0 0 128 150 Z", fill=k["dark"], op=0.55)]


def m_scroll(doc, k):
    paper = doc.lin([(0, "#fffaf0"), (1, "#e2cf9f")], 0, 0, 0, 1)
    els = [rect(70, 236, 160, 40, fill=paper, stroke=k["dark"], sw=1.4),
           rect(62, 232, 12, 48, r=5, fill=pal("lacquer.red"), stroke=k["dark"], sw=1.2),
           rect(226, 232, 12, 48, r=5, fill=pal("lacquer.red"), stroke=k["dark"], sw=1.2)]
    for i in range(4):
        els.append(path(f"M{86 + i * 36} 246 l0 22 M{96 + i * 36} 246 l0 14", stroke=k["dark"], sw=2.4, op=0.7))
    pts = [(40, 60), (70, 40), (100, 70), (128, 36), (160, 52)]
    els.append(polyline(pts, stroke=pal("gold.light"), sw=1, op=0.7))
    els += [polygon(star(x, y, 6, 2.2, 4), fill=pal("gold.light")) for x, y in pts]
    return els


def m_pagoda(doc, k):
    wood = pal("lacquer.red")
    els = []
    for i, (y, w) in enumerate(((250, 96), (206, 80), (164, 64), (124, 48))):
        els.append(rect(150 - w * 0.32, y - 30, w * 0.64, 32, fill=wood, stroke=k["dark"], sw=1.2))
        els.append(path(f"M{150 - w * 0.75} {y - 28} Q{150 - w * 0.4} {y - 36} {150 - w * 0.3} {y - 46} L{150 + w * 0.3} {y - 46} Q{150 + w * 0.4} {y - 36} {150 + w * 0.75} {y - 28} Z",
                        fill=pal("ground.inkMid"), stroke=k["dark"], sw=1.2))
        els.append(rect(150 - 6, y - 22, 12, 18, fill=pal("gold.light"), op=0.85))
    els.append(path("M150 78 L150 60", stroke=k["gold"], sw=3))
    els.append(circle(150, 58, 5, fill=k["gold"]))
    els.append(rect(80, 250, 140, 10, fill="#8f8574"))
    return els


def m_rock(doc, k):
    stone = doc.lin([(0, "#b8ada0"), (1, "#5b5248")], 0, 0, 1, 1)
    els = [polygon([(70, 290), (60, 200), (96, 150), (150, 136), (204, 150), (240, 206), (232, 290)], fill=stone, stroke=pal("ground.inkDeep"), sw=1.6)]
    # A wall with crenels on the crag: the fortress the dragon guards.
    els.append(rect(100, 130, 100, 26, fill="#8a8072", stroke=pal("ground.inkDeep"), sw=1.2))
    for i in range(5):
        els.append(rect(100 + i * 22, 120, 12, 12, fill="#8a8072", stroke=pal("ground.inkDeep"), sw=1))
    els.append(path("M140 156 L140 140 Q150 132 160 140 L160 156 Z", fill=pal("ground.inkDeep")))
    els.append(path("M90 200 L130 210 L150 250 M200 190 L180 236", stroke=pal("ground.inkDeep"), sw=1.2, op=0.6))
    return els


# ---- poses --------------------------------------------------------------

def ring(cx, cy, r, a0, a1, n=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)), cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


POSES = {
    # head first; style, width, head scale, motif, motif in front
    "humility": ([(196, 214), (226, 168), (214, 104), (156, 72), (94, 90), (64, 148), (74, 208), (44, 252)], "antler", 24, 0.82, "lotus"),
    "tranquility": (ring(150, 150, 84, -100, 230), "classic", 24, 0.8, "moon"),
    "righteousness": ([(156, 62), (112, 96), (192, 136), (110, 176), (190, 214), (124, 252), (160, 280)], "straight", 22, 0.8, "sword"),
    "bravery": ([(196, 76), (166, 112), (150, 160), (174, 198), (136, 236), (70, 244)], "classic", 28, 0.95, "peak"),
    "majesty": ([(84, 104), (124, 134), (176, 112), (226, 140), (232, 200), (180, 232), (112, 222)], "crown", 27, 0.95, "sun"),
    "power": ([(222, 72), (182, 112), (120, 108), (86, 162), (140, 204), (204, 200), (236, 252)], "ram", 28, 0.9, "bolts"),
    "harmony": (ring(150, 150, 86, -80, 90, 10), "classic", 20, 0.7, "pearl"),
    "knowledge": ([(104, 92), (150, 124), (204, 104), (234, 154), (192, 200), (120, 196), (80, 236)], "elder", 24, 0.88, "scroll"),
    "devotion": ([(206, 62), (236, 112), (204, 150), (102, 148), (70, 190), (110, 230), (200, 226), (244, 262)], "antler", 20, 0.78, "pagoda"),
    "fortitude": ([(92, 84), (58, 132), (86, 184), (168, 196), (232, 162), (222, 232), (150, 262)], "straight", 32, 0.9, "rock"),
}

MOTIFS = {"lotus": lambda d, k: m_lotus(d, k, 132, 262), "moon": m_moon, "sword": m_sword, "peak": m_peak, "sun": m_sun,
          "bolts": m_bolts, "pearl": m_pearl, "scroll": m_scroll, "pagoda": m_pagoda, "rock": m_rock}


def body_els(doc, k, center, width, armour=False):
    """Serpent body from head end to tail: scales, spines along the back, belly plates, two legs, a tail tuft."""
    prof = lambda t: width * (0.78 + 0.32 * math.sin(math.pi * min(t * 1.6, 1.0)) if t < 0.62 else (1.05 - (t - 0.62) * 2.3))
    prof2 = lambda t: max(2.5, prof(t))
    outline = tube(center, prof2)
    n = len(center)
    left, right = outline[:n], outline[n:][::-1]
    g = doc.lin([(0, k["light"]), (0.45, k["main"]), (1, k["dark"])], 0, 0, 1, 1)
    els = []
    # Spines first so that the body covers their roots.
    for i in range(3, n - 4, 3):
        x, y = left[i]
        cx, cy = center[i]
        ox, oy = x - cx, y - cy
        L = math.hypot(ox, oy) or 1
        ux, uy = ox / L, oy / L
        tx, ty = -uy, ux
        h = prof2(i / (n - 1)) * 0.55
        els.append(polygon([(x - tx * h * 0.6, y - ty * h * 0.6), (x + ux * h * 1.3 + tx * h * 0.5, y + uy * h * 1.3 + ty * h * 0.5), (x + tx * h * 0.6, y + ty * h * 0.6)],
                           fill=k["mane"], stroke=k["dark"], sw=0.9))
    # Legs on the belly side.
    for t in (0.2, 0.58):
        i = int(t * (n - 1))
        x, y = right[i]
        cx, cy = center[i]
        ux, uy = x - cx, y - cy
        L = math.hypot(ux, uy) or 1
        ux, uy = ux / L, uy / L
        leg = catmull([(cx, cy), (x + ux * 10, y + uy * 10), (x + ux * 18 + uy * 8, y + uy * 18 - ux * 8)], 6)
        els.append(path(poly_d(tube(leg, lambda s: width * 0.42 * (1 - 0.4 * s))), fill=g, stroke=k["dark"], sw=1.1))
        fx, fy = leg[-1]
        for a in (-40, 0, 40):
            ang = math.degrees(math.atan2(uy, ux)) + a
            els.append(group([path("M0 -2.5 Q9 -3 13 2 Q8 1 0 2.5 Z", fill=k["gold"], stroke=k["dark"], sw=0.7)], f"translate({fx:.2f} {fy:.2f}) rotate({ang:.2f})"))
    els.append(path(poly_d(outline), fill=g, stroke=k["dark"], sw=1.6))
    # Belly plates: pale bands along the inner edge.
    belly = [((right[i][0] * 0.62 + center[i][0] * 0.38), (right[i][1] * 0.62 + center[i][1] * 0.38)) for i in range(n)]
    els.append(polyline(belly[1:-3], stroke=k["light"], sw=max(2.5, width * (0.34 if not armour else 0.45)), op=0.85))
    for i in range(2, n - 4, 2 if not armour else 1):
        x0, y0 = right[i]
        x1, y1 = belly[i]
        els.append(path(f"M{x0:.2f} {y0:.2f} L{x1 + (x1 - x0) * 0.3:.2f} {y1 + (y1 - y0) * 0.3:.2f}", stroke=k["dark"], sw=0.8, op=0.7))
    # Scale arcs on the back.
    for i in range(2, n - 4, 2):
        x, y = center[i]
        lx, ly = left[i]
        mx, my = (x + lx) / 2, (y + ly) / 2
        ang = math.degrees(math.atan2(ly - y, lx - x))
        els.append(group([path("M-3.5 -3 Q0 3 3.5 -3", stroke=k["dark"], sw=1, op=0.55)], f"translate({mx:.2f} {my:.2f}) rotate({ang - 90:.2f})"))
    # Tail tuft of flame-like hair.
    tx, ty = center[-1]
    px, py = center[-3]
    ang = math.degrees(math.atan2(ty - py, tx - px))
    tuft = [path("M0 -3 Q16 -16 30 -10 Q18 -4 34 2 Q18 4 28 14 Q12 10 0 3 Z", fill=k["mane"], stroke=k["dark"], sw=1)]
    els.append(group(tuft, f"translate({tx:.2f} {ty:.2f}) rotate({ang:.2f})"))
    return els


def head_at(doc, k, center, style, scale, closed=False, breath=False):
    x0, y0 = center[0]
    x1, y1 = center[1]
    ang = math.degrees(math.atan2(y0 - y1, x0 - x1))
    flip = " scale(1 -1)" if abs(ang) > 95 else ""
    mouth = not closed
    hd = dragon_head(doc, k, style, mouth=mouth, eye_closed=closed)
    if breath:
        hd.append(path("M40 6 C60 -8 74 0 92 -12 C86 4 76 10 100 14 C78 18 66 26 44 12 Z",
                       fill=doc.lin([(0, "#fff0a0"), (1, "#e2502a")], 0, 0, 1, 0), stroke=k["dark"], sw=1.2))
    return group(hd, f"translate({x0:.2f} {y0:.2f}) rotate({ang:.2f}){flip} scale({scale}) translate(8 4)")


def dragon_figure(doc, name, with_motif=True):
    """Whole dragon in a 300 x 300 box."""
    k = K(name)
    pts, style, width, hs, motif = POSES[name]
    center = catmull(pts, 8)
    els = []
    if with_motif and motif not in ("lotus",):
        els += MOTIFS[motif](doc, k)
    if name == "harmony":
        # Two dragons chase the pearl, one the mirror of the other.
        k2 = dict(k, main=k["light"], light="#ffffff", dark=k["dark"])
        mirrored = [(300 - x, 300 - y) for x, y in center]
        els += body_els(doc, k2, mirrored, width)
        els.append(head_at(doc, k2, mirrored, style, hs * 1.25))
        els += body_els(doc, k, center, width)
        els.append(head_at(doc, k, center, style, hs * 1.25))
        return els
    els += body_els(doc, k, center, width, armour=(name == "fortitude"))
    els.append(head_at(doc, k, center, style, hs * 1.3, closed=(name == "tranquility"), breath=(name == "bravery")))
    if with_motif and motif == "lotus":
        els += MOTIFS[motif](doc, k)
    return els


def figure(doc, name, x=0, y=0, s=1.0, with_motif=True):
    return group(dragon_figure(doc, name, with_motif), f"translate({x:.2f} {y:.2f}) scale({s:.3f})")


# ---- pictures -----------------------------------------------------------

def picture(name):
    k = K(name)
    doc = Svg(300, 300)
    doc.add(scenery.card(doc, 300, 300, mix(k["main"], pal("ground.inkDeep"), 0.62)))
    doc.add(scenery.stars(300, 160, 16, NAMES.index(name) + 40))
    doc.add(circle(150, 150, 128, stroke=pal("gold.main"), sw=1.6, op=0.6))
    doc.add(circle(150, 150, 120, fill=doc.rad([(0, mix(k["main"], "#ffffff", 0.25), 0.5), (1, k["main"], 0)], r=0.5)))
    doc.add(scenery.clouds(doc, 300, 120, 2, mix(pal("ground.mist"), k["light"], 0.3), seed=NAMES.index(name) + 11, scale=0.75))
    doc.add(figure(doc, name, 12, 12, 0.92))
    doc.add(scenery.frame(doc, 300, 300))
    return doc


def octagon(cx, cy, r):
    return regular(cx, cy, r, 8, rot=-90 + 22.5)


def icon(name):
    """Octagonal seal: dragons read as their own family beside the round spirit icons."""
    k = K(name)
    doc = Svg(96, 96)
    doc.add(polygon(octagon(48, 50, 46), fill=pal("ui.shadow"), op=0.35))
    doc.add(polygon(octagon(48, 48, 46), fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(polygon(octagon(48, 48, 41), fill=doc.rad([(0, mix(k["main"], pal("ground.ink"), 0.2)), (1, mix(k["dark"], pal("ground.inkDeep"), 0.4))], cy=0.35, r=0.7)))
    doc.add(figure(doc, name, 6, 6, 0.28, with_motif=name in ("tranquility", "righteousness", "harmony", "devotion")))
    return doc


def dragon_tile(name):
    """A dragon as a tile of the table: the ivory block with the dragon on its face."""
    doc = Svg(BOX_W, BOX_H)
    doc.add(tiles.body_layers(doc))
    k = K(name)
    doc.add(rect(12, 14, 62, 84, r=6, fill=doc.lin([(0, mix(k["light"], "#ffffff", 0.4)), (1, k["light"])], 0, 0, 0, 1), op=0.55))
    doc.add(figure(doc, name, CX - 36, CY - 32, 0.24))
    doc.add(rect(10, 10, 66, 92, r=6, stroke=k["main"], sw=2))
    return doc


def head(name, landscape=False):
    """Head of the turn-order dragon track; its victory-point badge sits on the disc."""
    k = K(name)
    _, style, _, _, _ = POSES[name]
    doc = Svg(160, 140)
    doc.add(scenery.cloud(doc, 80, 116, 0.95, mix(pal("ground.mist"), k["light"], 0.35)))
    hd = dragon_head(doc, k, style, mouth=name != "tranquility", eye_closed=name == "tranquility")
    tr = "translate(86 70) scale(0.92)" if not landscape else "translate(74 70) scale(-0.92 0.92)"
    doc.add(group(hd, tr))
    return doc


def body_strip(name, landscape=False):
    """Body of the track: a long undulating segment with the dragon's spines and scales."""
    k = K(name)
    _, _, width, _, _ = POSES[name]
    if landscape:
        doc = Svg(90, 420)
        pts = [(45 + 16 * math.sin(i / 3.0), 8 + i * 16.8) for i in range(25)]
    else:
        doc = Svg(420, 90)
        pts = [(8 + i * 16.8, 45 + 16 * math.sin(i / 3.0)) for i in range(25)]
    # Run from the head end (right, or top) so the spines stand on the outer edge.
    center = catmull(pts[::-1], 4)
    doc.add(body_els(doc, k, center, 34, armour=name == "fortitude"))
    return doc


def home(name, landscape=False):
    """Home-screen bust: the dragon's head and neck rising out of clouds at dusk."""
    k = K(name)
    _, style, width, _, motif = POSES[name]
    w, h = (480, 300) if landscape else (300, 400)
    doc = Svg(w, h)
    doc.add(scenery.stars(w, h * 0.5, 18, NAMES.index(name) + 70))
    doc.add(circle(w * 0.62, h * 0.34, min(w, h) * 0.3, fill=doc.rad([(0, mix(k["main"], "#ffffff", 0.3), 0.45), (1, k["main"], 0)], r=0.5)))
    neck = catmull([(w * 0.55, h * 0.36), (w * 0.42, h * 0.56), (w * 0.55, h * 0.78), (w * 0.4, h * 1.08)], 10)
    doc.add(body_els(doc, k, neck, width * 1.6, armour=name == "fortitude"))
    hd = dragon_head(doc, k, style, mouth=name != "tranquility", eye_closed=name == "tranquility")
    doc.add(group(hd, f"translate({w * 0.6:.1f} {h * 0.3:.1f}) rotate(-12) scale(1.9)"))
    # Clouds only below the jaw, so the face stays clear.
    doc.add(group(scenery.clouds(doc, w, h * 0.42, 3, mix(pal("ground.mist"), k["light"], 0.25), seed=NAMES.index(name) + 90, scale=1.3), f"translate(0 {h * 0.56:.1f})"))
    return doc


def popup(name):
    k = K(name)
    doc = Svg(400, 240)
    doc.add(scenery.card(doc, 400, 240, mix(k["main"], pal("ground.inkDeep"), 0.6)))
    doc.add(scenery.hills(doc, 400, 240, 180, [pal("ground.tealDeep"), pal("ground.teal")], seed=NAMES.index(name) + 30, amp=20))
    doc.add(circle(200, 120, 110, fill=doc.rad([(0, mix(k["main"], "#ffffff", 0.3), 0.5), (1, k["main"], 0)], r=0.5)))
    doc.add(figure(doc, name, 95, 14, 0.7))
    doc.add(scenery.frame(doc, 400, 240))
    return doc


def token(name):
    """Countdown token of a match played with this dragon."""
    k = K(name)
    _, style, _, _, _ = POSES[name]
    doc = Svg(64, 64)
    doc.add(circle(32, 34, 29, fill=pal("ui.shadow"), op=0.4))
    doc.add(circle(32, 32, 29, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(32, 32, 26, fill=k["main"]))
    doc.add(circle(32, 32, 23.5, fill=doc.rad([(0, pal("ground.inkLight")), (1, pal("ground.inkDeep"))], cx=0.4, cy=0.35)))
    # The dragon's whole pose, small: each token keeps its dragon's silhouette.
    doc.add(figure(doc, name, 9, 9, 0.153, with_motif=False))
    return doc


def generic_token():
    doc = Svg(64, 64)
    doc.add(circle(32, 34, 29, fill=pal("ui.shadow"), op=0.4))
    doc.add(circle(32, 32, 29, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(32, 32, 25, fill=doc.rad([(0, pal("lacquer.red")), (1, pal("lacquer.redDark"))], cx=0.4, cy=0.35)))
    k = dict(K("bravery"), main="#f6dd97", light="#ffffff", dark="#5c1714")
    doc.add(group(dragon_head(doc, k, "classic", mouth=False), "translate(33 38) scale(0.36)"))
    return doc


def generate():
    out = {k: [] for k in ("pictures", "icons", "tiles", "heads", "bodies", "headsL", "bodiesL", "home", "homeL", "popups", "tokens")}
    for n in NAMES:
        out["pictures"].append(picture(n).save(f"Dragons/{n}.svg"))
        out["icons"].append(icon(n).save(f"DragonIcons/{n}.svg"))
        out["tiles"].append(dragon_tile(n).save(f"DragonTiles/{n}.svg"))
        out["heads"].append(head(n).save(f"Dragons/{n}_head.svg"))
        out["bodies"].append(body_strip(n).save(f"Dragons/{n}_body.svg"))
        out["headsL"].append(head(n, True).save(f"Dragons/{n}_head_l.svg"))
        out["bodiesL"].append(body_strip(n, True).save(f"Dragons/{n}_body_l.svg"))
        out["popups"].append(popup(n).save(f"DragonPopups/{n}.svg"))
        out["tokens"].append(token(n).save(f"Tokens/countdown_{n}.svg"))
    # The home screen draws one of the first nine at random.
    for n in NAMES[:9]:
        out["home"].append(home(n).save(f"Dragons/{n}_home.svg"))
        out["homeL"].append(home(n, True).save(f"Dragons/{n}_home_l.svg"))
    out["genericToken"] = generic_token().save("Tokens/countdown.svg")
    return out
