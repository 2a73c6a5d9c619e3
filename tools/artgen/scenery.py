"""Cut-paper scenery: dusk skies, hills, clouds and gold frames shared by the cards."""

import math
import random

from svg import arc_pts, blob, circle, group, mix, pal, path, poly_d, rect, smooth_d


def sky(doc, w, h, top=None, bottom=None):
    g = doc.lin([(0, top or pal("ground.inkDeep")), (0.65, bottom or pal("ground.inkMid")), (1, pal("ground.duskViolet"))], 0, 0, 0, 1)
    return rect(0, 0, w, h, fill=g)


def arch_d(w, h, inset=0):
    r = (w - 2 * inset) / 2
    return (f"M{inset} {h - inset} L{inset} {r + inset} A{r} {r} 0 0 1 {w - inset} {r + inset} L{w - inset} {h - inset} Z")


def card(doc, w, h, base, arch=False):
    g = doc.lin([(0, mix(base, "#000000", 0.35)), (0.6, base), (1, mix(base, pal("ground.duskRose"), 0.45))], 0, 0, 0, 1)
    if arch:
        return [path(arch_d(w, h), fill=g)]
    return [rect(0, 0, w, h, r=18, fill=g)]


def frame(doc, w, h, arch=False):
    gold = doc.lin([(0, pal("gold.light")), (0.5, pal("gold.main")), (1, pal("gold.dark"))], 0, 0, 1, 1)
    if arch:
        return [path(arch_d(w, h, 3), stroke=gold, sw=6), path(arch_d(w, h, 11), stroke=pal("gold.main"), sw=1.4, op=0.8)]
    return [rect(3, 3, w - 6, h - 6, r=16, stroke=gold, sw=6), rect(11, 11, w - 22, h - 22, r=11, stroke=pal("gold.main"), sw=1.4, op=0.8)]


def hill_points(w, base_y, amp, seed, n=6):
    rnd = random.Random(seed)
    pts = [(-10, base_y + amp)]
    for i in range(n + 1):
        x = -10 + (w + 20) * i / n
        pts.append((x, base_y - rnd.uniform(0.2, 1.0) * amp))
    pts.append((w + 10, base_y + amp))
    return pts


def hills(doc, w, h, y, colours, seed=0, amp=None):
    """Two or three layers of paper hills with a darker rim under each edge."""
    els = []
    amp = amp or h * 0.12
    for i, col in enumerate(colours):
        pts = hill_points(w, y + i * amp * 0.6, amp, seed * 7 + i)
        d = smooth_d(pts[1:-1], close=False)
        fill_d = d + f" L{w + 10} {h + 10} L-10 {h + 10} Z"
        els.append(path(fill_d, fill=mix(col, "#000000", 0.35), extra=f' transform="translate(0 3)"'))
        els.append(path(fill_d, fill=doc.lin([(0, mix(col, "#ffffff", 0.12)), (1, mix(col, "#000000", 0.2))], 0, 0, 0, 1)))
        els.append(path(d, stroke=pal("gold.main"), sw=0.8, op=0.35))
    return els


def cloud(doc, x, y, s, col):
    """One paper cloud: lobes on a flat bottom, with its shadow layer and a spiral curl."""
    lobes = [(-30, 0, 14), (-12, -10, 16), (8, -14, 18), (28, -6, 13), (40, 2, 9)]
    d = f"M{x - 42 * s} {y + 6 * s}"
    els = []
    shape = []
    for lx, ly, r in lobes:
        shape.append(circle(x + lx * s, y + ly * s, r * s, fill=col))
    base = path(f"M{x - 44 * s} {y + 8 * s} Q{x - 44 * s} {y - 4 * s} {x - 30 * s} {y - 4 * s} L{x + 44 * s} {y - 4 * s} Q{x + 50 * s} {y + 8 * s} {x + 44 * s} {y + 8 * s} Z", fill=col)
    els.append(group([base] + shape, f"translate(2 3)", op=0.35))
    els.append(base)
    els += shape
    els.append(path(f"M{x + 2 * s} {y - 6 * s} a6 6 0 1 1 {8 * s} {6 * s} a3 3 0 0 1 {-4 * s} {-3 * s}", stroke=mix(col, "#000000", 0.3), sw=1.6 * s))
    _ = d
    return [group(els)]


def clouds(doc, w, h, n, col, seed=0, scale=1.0):
    rnd = random.Random(seed)
    els = []
    for i in range(n):
        sc = scale * rnd.uniform(0.7, 1.1)
        # Keep every cloud inside the picture: nothing can clip it later.
        x = w * (i + 0.5) / n + rnd.uniform(-w * 0.08, w * 0.08)
        x = min(max(x, 48 * sc + 8), w - 52 * sc - 8)
        y = h * rnd.uniform(0.25, 0.9)
        els += cloud(doc, x, y, sc, col)
    return els


def moon(doc, x, y, r):
    return [circle(x, y, r * 1.8, fill=doc.rad([(0, pal("gold.light"), 0.35), (1, pal("gold.light"), 0)], r=0.5)),
            circle(x, y, r, fill=doc.rad([(0, "#fffbe8"), (1, pal("gold.light"))], cx=0.4, cy=0.4))]


def stars(w, h, n, seed):
    rnd = random.Random(seed)
    return [circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.6, 1.6), fill="#fffbe8", op=rnd.uniform(0.3, 0.8)) for _ in range(n)]
