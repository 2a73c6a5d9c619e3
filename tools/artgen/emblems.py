"""Suit emblems of the 29 tile faces, drawn in face coordinates.

Every function takes a colour scheme `k` (main, dark, light, ink, hi) so that
the spirit-mode faces reuse the very same shapes in other inks.
"""

import math

from svg import (arc_pts, bez, blob, catmull, chain, circle, ellipse, group, mix, path, poly_d, polygon,
                 polyline, rect, regular, rot_pts, smooth_d, star, tube, tr, move_pts, mirror_x)


# ---- Merchant: square-holed coins -----------------------------------------

def coin(doc, k, cx, cy, r):
    g = doc.rad([(0, k["light"]), (0.7, k["main"]), (1, k["dark"])], cx=0.38, cy=0.32, r=0.75)
    hole = r * 0.3
    els = [
        circle(cx + r * 0.08, cy + r * 0.12, r, fill=k["dark"], op=0.35),
        circle(cx, cy, r, fill=g, stroke=k["dark"], sw=max(1.2, r * 0.09)),
        circle(cx, cy, r * 0.74, stroke=k["dark"], sw=max(0.8, r * 0.05), op=0.7),
        rect(cx - hole, cy - hole, 2 * hole, 2 * hole, r=hole * 0.18, fill=k["paper"], stroke=k["dark"], sw=max(0.9, r * 0.07)),
    ]
    # Four marks between the rings, like the characters of a minted coin.
    for a in (0, 90, 180, 270):
        x = cx + math.cos(math.radians(a - 90)) * r * 0.52
        y = cy + math.sin(math.radians(a - 90)) * r * 0.52
        els.append(rect(x - r * 0.09, y - r * 0.09, r * 0.18, r * 0.18, fill=k["dark"], op=0.8))
    return els


def scale_beam(doc, k, cx, cy, w):
    """Balance beam with two pans: the merchant's second sign, used on the single coin."""
    els = [
        path(f"M{cx} {cy - w * 0.1} L{cx} {cy + w * 0.55}", stroke=k["dark"], sw=2.2),
        path(f"M{cx - w / 2} {cy} L{cx + w / 2} {cy}", stroke=k["dark"], sw=2.4),
        polygon([(cx - w * 0.18, cy + w * 0.62), (cx + w * 0.18, cy + w * 0.62), (cx, cy + w * 0.5)], fill=k["dark"]),
    ]
    for sx in (-1, 1):
        px = cx + sx * w / 2
        els.append(polyline([(px - w * 0.14, cy + w * 0.26), (px, cy), (px + w * 0.14, cy + w * 0.26)], stroke=k["dark"], sw=1.1))
        els.append(path(f"M{px - w * 0.17} {cy + w * 0.26} Q{px} {cy + w * 0.42} {px + w * 0.17} {cy + w * 0.26} Z", fill=k["main"], stroke=k["dark"], sw=1.1))
    return els


MERCHANT_LAYOUT = {
    1: [(0, 8, 22)],
    2: [(0, -10, 17), (0, 27, 17)],
    3: [(-14, -14, 14), (0, 9, 14), (14, 32, 14)],
    4: [(-14, -6, 14), (14, -6, 14), (-14, 24, 14), (14, 24, 14)],
    5: [(-15, -10, 12.5), (15, -10, 12.5), (0, 10, 12.5), (-15, 30, 12.5), (15, 30, 12.5)],
    6: [(-14, -14, 12), (14, -14, 12), (-14, 9, 12), (14, 9, 12), (-14, 32, 12), (14, 32, 12)],
}


def merchant(doc, k, v, cx, cy):
    els = []
    for dx, dy, r in MERCHANT_LAYOUT[v]:
        els += coin(doc, k, cx + dx, cy + dy, r)
    if v == 1:
        els += scale_beam(doc, k, cx, cy - 30, 34)
    return els


# ---- Soldier: spears and a helm ---------------------------------------------

def spear(doc, k, x0, y0, x1, y1, w=1.0):
    """Spear from butt (x0, y0) to tip (x1, y1)."""
    L = math.hypot(x1 - x0, y1 - y0)
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0)) + 90
    blade = [(0, 0), (5.2 * w, 10 * w), (3 * w, 19 * w), (0, 22 * w), (-3 * w, 19 * w), (-5.2 * w, 10 * w)]
    g = doc.lin([(0, k["light"]), (0.5, k["main"]), (1, k["dark"])], 0, 0, 1, 0)
    els = [
        path(f"M0 {20 * w} L0 {L}", stroke=k["ink"], sw=3.0 * w, cap="butt"),
        path(f"M0 {20 * w} L0 {L}", stroke=k["wood"], sw=1.5 * w, cap="butt"),
        polygon(blade, fill=g, stroke=k["dark"], sw=0.9 * w),
        path(f"M0 {3 * w} L0 {18 * w}", stroke=k["dark"], sw=0.8 * w, op=0.7),
        # Tassel under the blade.
        polygon([(-1.5 * w, 22 * w), (1.5 * w, 22 * w), (4.8 * w, 31 * w), (0, 28 * w), (-4.8 * w, 31 * w)], fill=k["main"], stroke=k["dark"], sw=0.6 * w),
        rect(-2.6 * w, 21 * w, 5.2 * w, 2.6 * w, r=1, fill=k["gold"]),
        rect(-2 * w, L - 3 * w, 4 * w, 3 * w, r=1, fill=k["ink"]),
    ]
    return [group(els, f"translate({x1:.2f} {y1:.2f}) rotate({ang:.2f})")]


def helm(doc, k, cx, cy, s):
    g = doc.lin([(0, k["light"]), (0.55, k["main"]), (1, k["dark"])], 0, 0, 0.3, 1)
    crest = doc.lin([(0, "#fff3c9"), (1, k["gold"])], 0, 0, 0, 1)
    els = [
        # Crescent crest.
        path(f"M{cx - 3 * s} {cy - 12 * s} Q{cx - 16 * s} {cy - 16 * s} {cx - 21 * s} {cy - 34 * s} Q{cx - 10 * s} {cy - 22 * s} {cx} {cy - 19 * s} "
             f"Q{cx + 10 * s} {cy - 22 * s} {cx + 21 * s} {cy - 34 * s} Q{cx + 16 * s} {cy - 16 * s} {cx + 3 * s} {cy - 12 * s} Z", fill=crest, stroke=k["dark"], sw=1),
        # Dome.
        path(f"M{cx - 17 * s} {cy + 6 * s} Q{cx - 18 * s} {cy - 16 * s} {cx} {cy - 17 * s} Q{cx + 18 * s} {cy - 16 * s} {cx + 17 * s} {cy + 6 * s} Z",
             fill=g, stroke=k["dark"], sw=1.3),
        path(f"M{cx} {cy - 17 * s} L{cx} {cy + 5 * s}", stroke=k["dark"], sw=1, op=0.6),
        # Neck guard, flared.
        path(f"M{cx - 17 * s} {cy + 3 * s} L{cx - 27 * s} {cy + 17 * s} Q{cx} {cy + 23 * s} {cx + 27 * s} {cy + 17 * s} L{cx + 17 * s} {cy + 3 * s} Z",
             fill=k["dark"], stroke=k["ink"], sw=1),
        path(f"M{cx - 21 * s} {cy + 11 * s} Q{cx} {cy + 16 * s} {cx + 21 * s} {cy + 11 * s}", stroke=k["gold"], sw=1.2),
        circle(cx, cy - 9 * s, 2.6 * s, fill=k["gold"], stroke=k["dark"], sw=0.6),
    ]
    return els


def soldier(doc, k, v, cx, cy):
    els = []
    if v == 1:
        return helm(doc, k, cx, cy + 10, 1.35)
    if v == 2:
        els += spear(doc, k, cx - 22, cy + 44, cx + 20, cy - 34, 1.1)
        els += spear(doc, k, cx + 22, cy + 44, cx - 20, cy - 34, 1.1)
        return els
    if v == 3:
        for dx, top in ((-17, -22), (0, -36), (17, -22)):
            els += spear(doc, k, cx + dx, cy + 46, cx + dx, cy + top, 1.0)
        return els
    rows = {4: [2, 2], 5: [3, 2], 6: [3, 3]}[v]
    for ri, count in enumerate(rows):
        top = cy - 34 + ri * 41
        for i in range(count):
            dx = (i - (count - 1) / 2) * 19
            els += spear(doc, k, cx + dx, top + 37, cx + dx, top, 0.78)
    return els


# ---- Farmer: rice ears and a sheaf ------------------------------------------

def ear(doc, k, bx, by, tx, ty, droop, w=1.0):
    """Rice stalk from base (bx, by) rising to (tx, ty); the ripe head droops sideways by `droop`."""
    stalk = catmull([(bx, by), (bx + (tx - bx) * 0.5, by + (ty - by) * 0.55), (tx, ty)], 8)
    els = [polyline(stalk, stroke=k["dark"], sw=2.1 * w)]
    head = catmull([(tx, ty), (tx + droop * 0.55, ty - 3 * w), (tx + droop, ty + 6 * w), (tx + droop * 1.1, ty + 17 * w)], 8)
    els.append(polyline(head, stroke=k["dark"], sw=1.3 * w))
    grain = mix(k["light"], k["gold"], 0.55)
    for i in range(2, len(head), 3):
        x, y = head[i]
        px, py = head[i - 1]
        a = math.degrees(math.atan2(y - py, x - px))
        for side in (-38, 38):
            els.append(group([ellipse(0, -3.6 * w, 1.9 * w, 3.8 * w, fill=grain, stroke=k["dark"], sw=0.7 * w)],
                             f"translate({x:.2f} {y:.2f}) rotate({a + 90 + side:.2f})"))
    lx, ly = stalk[len(stalk) // 2]
    side = 1 if droop < 0 else -1
    els.append(path(f"M{lx:.2f} {ly:.2f} Q{lx + side * 12 * w:.2f} {ly - 4:.2f} {lx + side * 17 * w:.2f} {ly - 16 * w:.2f} Q{lx + side * 5 * w:.2f} {ly - 6 * w:.2f} {lx:.2f} {ly:.2f} Z",
                    fill=k["main"], stroke=k["dark"], sw=0.8))
    return els


def band(k, cx, y, w):
    return [rect(cx - w / 2, y - 3.5, w, 7, r=2.5, fill=k["gold"], stroke=k["dark"], sw=0.9),
            path(f"M{cx - 2} {y + 3} L{cx - 6} {y + 11} M{cx + 2} {y + 3} L{cx + 6} {y + 11}", stroke=k["gold"], sw=1.6)]


def sheaf(doc, k, cx, cy, s):
    els = []
    n = 9
    for i in range(n):
        t = i / (n - 1) - 0.5
        bx = cx + t * 14 * s
        tx = cx + t * 44 * s
        ty = cy - 30 * s + abs(t) * 14 * s
        els += ear(doc, k, bx, cy + 40 * s, tx, ty, (9 if t >= 0 else -9) * s, 0.95 * s)
    # Stubble below the tie.
    for i in range(7):
        t = i / 6 - 0.5
        els.append(path(f"M{cx + t * 10 * s:.2f} {cy + 18 * s:.2f} L{cx + t * 24 * s:.2f} {cy + 42 * s:.2f}", stroke=k["dark"], sw=1.6 * s))
    els += band(k, cx, cy + 18 * s, 18 * s)
    return els


def farmer(doc, k, v, cx, cy):
    if v == 1:
        return sheaf(doc, k, cx, cy + 4, 1.0)
    els = []
    spread = {2: 24, 3: 34, 4: 44, 5: 50, 6: 56}[v]
    base_y = cy + 42
    for i in range(v):
        t = i / (v - 1) - 0.5
        tx = cx + t * spread
        ty = cy - 30 + abs(t) * 16 + (0 if v < 5 else (i % 2) * 9)
        droop = 10 if t > 0.01 else (-10 if t < -0.01 else 9)
        els += ear(doc, k, cx + t * 8, base_y, tx, ty, droop, 1.0)
    els += band(k, cx, base_y - 12, 14)
    return els


# ---- Season: blossom, sun, maple leaf, snowflake -----------------------------

def blossom(doc, k, cx, cy, r):
    g = doc.rad([(0, k["light"]), (0.55, k["main"]), (1, k["dark"])], r=0.6)
    els = []
    for i in range(5):
        a = -90 + i * 72
        els.append(group([path(f"M0 0 C{-r * 0.55} {-r * 0.25} {-r * 0.62} {-r * 0.95} 0 {-r} C{r * 0.62} {-r * 0.95} {r * 0.55} {-r * 0.25} 0 0 Z",
                               fill=g, stroke=k["dark"], sw=1.1),
                          path(f"M{-r * 0.12} {-r * 0.98} L0 {-r * 0.84} L{r * 0.12} {-r * 0.98}", stroke=k["dark"], sw=0.9)],
                         f"translate({cx} {cy}) rotate({a + 90})"))
    els.append(circle(cx, cy, r * 0.22, fill=k["gold"], stroke=k["dark"], sw=0.8))
    for i in range(5):
        a = math.radians(-54 + i * 72)
        els.append(circle(cx + math.cos(a) * r * 0.36, cy + math.sin(a) * r * 0.36, r * 0.06, fill=k["dark"]))
    return els


def sun(doc, k, cx, cy, r):
    g = doc.rad([(0, "#ffe9a8"), (0.45, k["main"]), (1, k["dark"])], r=0.55)
    rays = []
    for i in range(12):
        a = i * 30
        long = r * (1.0 if i % 2 == 0 else 0.82)
        rays.append(group([path(f"M{-r * 0.17} {-r * 0.6} L0 {-long} L{r * 0.17} {-r * 0.6} Z", fill=k["main"], stroke=k["dark"], sw=1)],
                          f"translate({cx} {cy}) rotate({a})"))
    return rays + [circle(cx, cy, r * 0.58, fill=g, stroke=k["dark"], sw=1.3),
                   circle(cx, cy, r * 0.4, stroke=k["dark"], sw=0.9, op=0.6),
                   # Waves under the sun: summer over the water.
                   path(f"M{cx - r} {cy + r * 1.12} q{r * 0.25} {-r * 0.2} {r * 0.5} 0 t{r * 0.5} 0 t{r * 0.5} 0 t{r * 0.5} 0", stroke=k["dark"], sw=2)]


def maple(doc, k, cx, cy, r):
    g = doc.lin([(0, k["main"]), (1, k["dark"])], 0, 0, 1, 1)
    # Seven lobes with serrated tips.
    pts = []
    lobes = [(-90, 1.0), (-42, 0.9), (2, 0.82), (48, 0.52), (132, 0.52), (178, 0.82), (222, 0.9)]
    for a, L in lobes:
        for da, rr in ((-19, 0.62), (-10, 0.9), (0, 1.0), (10, 0.9), (19, 0.62)):
            aa = math.radians(a + da)
            pts.append((cx + math.cos(aa) * r * L * rr, cy + math.sin(aa) * r * L * rr))
        pts.append((cx + math.cos(math.radians(a + 22)) * r * 0.3, cy + math.sin(math.radians(a + 22)) * r * 0.3))
    leaf = [polygon(pts, fill=g, stroke=k["dark"], sw=1.2)]
    for a, L in lobes:
        aa = math.radians(a)
        leaf.append(path(f"M{cx} {cy} L{cx + math.cos(aa) * r * L * 0.85:.2f} {cy + math.sin(aa) * r * L * 0.85:.2f}", stroke=k["dark"], sw=0.9, op=0.8))
    leaf.append(path(f"M{cx} {cy} Q{cx + 2} {cy + r * 0.6} {cx + r * 0.25} {cy + r * 1.05}", stroke=k["dark"], sw=2))
    return leaf


def snowflake(doc, k, cx, cy, r):
    els = [circle(cx, cy, r * 1.02, fill=k["light"], op=0.35)]
    arm = []
    arm.append(path(f"M0 0 L0 {-r}", stroke=k["main"], sw=3.4))
    for t, L in ((0.45, 0.32), (0.72, 0.24)):
        arm.append(path(f"M{-r * L} {-r * (t + L * 0.7)} L0 {-r * t} L{r * L} {-r * (t + L * 0.7)}", stroke=k["main"], sw=2.4))
    arm.append(polygon([(0, -r * 1.08), (r * 0.08, -r * 0.96), (0, -r * 0.88), (-r * 0.08, -r * 0.96)], fill=k["dark"]))
    for i in range(6):
        els.append(group(arm, f"translate({cx} {cy}) rotate({i * 60})"))
    els.append(polygon(regular(cx, cy, r * 0.2, 6), fill=k["paper"], stroke=k["dark"], sw=1.1))
    return els


def season(doc, k, v, cx, cy):
    return [blossom, sun, maple, snowflake][v - 1](doc, k, cx, cy + 8, [32, 29, 36, 31][v - 1])


# ---- Wind: four gusts, each pointing its own way -----------------------------

def gust(doc, k, cx, cy, r, direction):
    """A bold gust that curls at its tail and ends in an arrow; direction 0 east, 1 south, 2 west, 3 north."""
    ang = [0, 90, 180, -90][direction]
    g = doc.lin([(0, k["light"]), (0.5, k["main"]), (1, k["dark"])], 0, 0, 1, 1)
    line = catmull([(-r * 0.2, -r * 0.05), (-r * 0.5, -r * 0.25), (-r * 0.75, 0), (-r * 0.55, r * 0.3), (-r * 0.1, r * 0.32), (r * 0.5, r * 0.1), (r * 0.9, 0)], 8)
    band = tube(line, lambda t: 3 + 12 * t)
    head = [(r * 0.82, -r * 0.5), (r * 1.45, 0), (r * 0.82, r * 0.5), (r * 0.98, 0)]
    els = [polygon(band, fill=g, stroke=k["dark"], sw=1.3),
           polygon(head, fill=k["main"], stroke=k["dark"], sw=1.3)]
    # Streamers, one to four as the numeral, trailing the gust.
    for i in range(direction + 1):
        off = -r * 0.62 - i * r * 0.24
        els.append(path(f"M{r * 0.75:.2f} {off:.2f} L{-r * 0.05:.2f} {off:.2f} q{-r * 0.2:.2f} 0 {-r * 0.3:.2f} {r * 0.12:.2f}", stroke=k["dark"], sw=2.2))
    return [group(els, f"translate({cx} {cy}) rotate({ang})")]


def wind(doc, k, v, cx, cy):
    return gust(doc, k, cx - (0 if v % 2 == 0 else 5), cy + 10, 27, v - 1)


# ---- Dragon: coiled ring, flaming pearl, talon -------------------------------

def dragon_ring(doc, k, cx, cy, r):
    """A dragon biting its own tail, scales along the ring."""
    body = arc_pts(cx, cy, r, r, -60, 250, 60)
    els = [path(poly_d(tube(body, lambda t: 5 + 6 * math.sin(math.pi * min(1, t * 1.15))), True), fill=k["main"], stroke=k["dark"], sw=1.1)]
    for i in range(6, len(body) - 6, 4):
        x, y = body[i]
        a = math.degrees(math.atan2(y - cy, x - cx))
        els.append(group([path("M-2.4 0 Q0 -3 2.4 0", stroke=k["light"], sw=1)], f"translate({x:.2f} {y:.2f}) rotate({a + 90:.2f})"))
    # Spines on the outside.
    for i in range(8, len(body) - 8, 6):
        x, y = body[i]
        a = math.atan2(y - cy, x - cx)
        ox, oy = math.cos(a), math.sin(a)
        tx, ty = -oy, ox
        els.append(polygon([(x + ox * 4 - tx * 2.5, y + oy * 4 - ty * 2.5), (x + ox * 9, y + oy * 9), (x + ox * 4 + tx * 2.5, y + oy * 4 + ty * 2.5)], fill=k["gold"], stroke=k["dark"], sw=0.6))
    # Head at the top right, facing the tail.
    hx, hy = body[0]
    head = [path("M-9 -6 Q0 -12 10 -5 L16 -2 Q12 2 6 3 L14 7 Q4 10 -6 7 Q-12 2 -9 -6 Z", fill=k["main"], stroke=k["dark"], sw=1.1),
            circle(2, -3, 1.8, fill=k["gold"], stroke=k["dark"], sw=0.6),
            path("M-6 -8 Q-12 -18 -4 -22 M-1 -9 Q-2 -17 6 -19", stroke=k["dark"], sw=1.6),
            path("M12 4 Q20 8 22 16", stroke=k["dark"], sw=1)]
    els.append(group(head, f"translate({hx:.2f} {hy:.2f}) rotate(-120)"))
    els.append(circle(cx, cy, r * 0.34, fill=doc.rad([(0, "#ffffff"), (1, k["light"])], r=0.6), stroke=k["dark"], sw=1))
    return els


def pearl(doc, k, cx, cy, r):
    flame = doc.lin([(0, "#ffe08a"), (0.6, "#e8772a"), (1, "#b3261e")], 0, 1, 0, 0)
    els = []
    for i in range(7):
        a = -90 + (i - 3) * 30
        L = r * (1.55 if i == 3 else 1.25 - abs(i - 3) * 0.08)
        els.append(group([path(f"M{-r * 0.42} 0 Q{-r * 0.3} {-L * 0.6} {r * 0.1} {-L} Q{r * 0.05} {-L * 0.55} {r * 0.42} 0 Z", fill=flame, stroke=k["dark"], sw=0.9)],
                         f"translate({cx} {cy}) rotate({a + 90})"))
    g = doc.rad([(0, "#ffffff"), (0.5, k["light"]), (1, k["main"])], cx=0.36, cy=0.32, r=0.7)
    els.append(circle(cx, cy, r * 0.7, fill=g, stroke=k["dark"], sw=1.4))
    # The swirl inside the pearl.
    els.append(path(f"M{cx - r * 0.35} {cy} A{r * 0.35} {r * 0.35} 0 0 1 {cx + r * 0.35} {cy} A{r * 0.17} {r * 0.17} 0 0 1 {cx} {cy}", stroke=k["dark"], sw=1.6))
    els.append(circle(cx - r * 0.28, cy - r * 0.3, r * 0.1, fill="#ffffff", op=0.9))
    return els


def talon(doc, k, cx, cy, s):
    """Three-clawed dragon foot gripping a gold ball."""
    g = doc.lin([(0, k["light"]), (1, k["main"])], 0, 0, 1, 1)
    els = [circle(cx, cy + 14 * s, 10 * s, fill=doc.rad([(0, "#fff3c0"), (1, k["gold"])], cx=0.35, cy=0.3), stroke=k["dark"], sw=1)]
    # Wrist, scaled.
    els.append(path(f"M{cx - 9 * s} {cy - 38 * s} L{cx + 9 * s} {cy - 38 * s} L{cx + 10 * s} {cy - 8 * s} L{cx - 10 * s} {cy - 8 * s} Z", fill=g, stroke=k["dark"], sw=1.2))
    for i in range(4):
        y = cy - 34 * s + i * 7 * s
        els.append(path(f"M{cx - 8 * s} {y} Q{cx} {y + 4 * s} {cx + 8 * s} {y}", stroke=k["light"], sw=1.1))
    # Spiky fringe at the wrist.
    for sx in (-1, 1):
        els.append(polygon([(cx + sx * 9 * s, cy - 30 * s), (cx + sx * 19 * s, cy - 36 * s), (cx + sx * 10 * s, cy - 22 * s), (cx + sx * 20 * s, cy - 24 * s), (cx + sx * 10 * s, cy - 14 * s)], fill=k["main"], stroke=k["dark"], sw=0.9))
    # Three fingers around the ball, claws in gold.
    for ang in (-50, 0, 50):
        finger = [path(f"M-4 0 Q-6 {14 * s} {-2 * s} {24 * s} L{2 * s} {24 * s} Q{6} {14 * s} 4 0 Z", fill=g, stroke=k["dark"], sw=1),
                  path(f"M{-2.5 * s} {23 * s} Q0 {33 * s} {7 * s} {34 * s} Q{2 * s} {29 * s} {2.5 * s} {23 * s} Z", fill=k["gold"], stroke=k["dark"], sw=0.8)]
        els.append(group(finger, f"translate({cx} {cy - 8 * s}) rotate({ang})"))
    return els


def dragon(doc, k, v, cx, cy):
    if v == 1:
        return dragon_ring(doc, k, cx, cy + 8, 26)
    if v == 2:
        return pearl(doc, k, cx, cy + 14, 28)
    from creatures import dragon_head
    kk = dict(k, mane=k["gold"], horn=k["light"])
    return [group(dragon_head(doc, kk, "classic"), f"translate({cx - 6} {cy + 14}) scale(0.62)")]


SUITS = {
    "merchant": (merchant, 6),
    "soldier": (soldier, 6),
    "farmer": (farmer, 6),
    "season": (season, 4),
    "wind": (wind, 4),
    "dragon": (dragon, 3),
}
