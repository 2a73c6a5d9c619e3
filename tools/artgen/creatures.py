"""Parts of the dragons shared by the tile faces and the dragon pictures.

A dragon head faces right with its centre at the origin and is about 100 units
long; styles change the horns, the mane and the jaw so that each dragon keeps
its own silhouette.
"""

import math

from svg import catmull, circle, ellipse, group, mix, path, poly_d, polygon, polyline, tube


def horn(points, w0, w1, fill, dark):
    c = catmull(points, 8)
    return path(poly_d(tube(c, lambda t: w0 + (w1 - w0) * t)), fill=fill, stroke=dark, sw=1.1)


def dragon_head(doc, k, style="classic", mouth=True, eye_closed=False):
    main, dark, light, gold = k["main"], k["dark"], k["light"], k["gold"]
    skin = doc.lin([(0, light), (0.45, main), (1, dark)], 0, 0, 0.4, 1)
    els = []
    # Mane of flame-like tufts behind the skull.
    mane = []
    shape = k.get("maneShape", "flame")
    n = 0 if style == "bald" else {"flame": 7, "cloud": 5, "fin": 4, "spike": 9}[shape]
    for i in range(n):
        a = math.radians(120 + i * (154 / max(1, n - 1)))
        bx, by = -22 + math.cos(a) * 8, math.sin(a) * 14
        if shape == "cloud":
            # Soft round tufts: the calm dragons.
            cx_, cy_ = bx + math.cos(a) * 22, by + math.sin(a) * 20
            mane.append(circle(cx_, cy_, 13, fill=k.get("mane", gold), stroke=dark, sw=1))
            mane.append(path(f"M{cx_ - 5:.2f} {cy_:.2f} a5 5 0 1 1 5 5", stroke=dark, sw=1, op=0.6))
            continue
        L = {"flame": 34 + (i % 2) * 12, "fin": 46, "spike": 30 + (i % 3) * 8}[shape]
        wide = {"flame": 7, "fin": 12, "spike": 4}[shape]
        tx, ty = bx + math.cos(a) * L, by + math.sin(a) * L * 0.9
        mane.append(path(f"M{bx:.2f} {by - wide:.2f} Q{(bx + tx) / 2 + 6:.2f} {(by + ty) / 2 - 8:.2f} {tx:.2f} {ty:.2f} Q{(bx + tx) / 2 - 4:.2f} {(by + ty) / 2 + 6:.2f} {bx:.2f} {by + wide:.2f} Z",
                         fill=k.get("mane", gold), stroke=dark, sw=1))
    els += mane
    # Horns by style.
    if style in ("classic", "elder"):
        els.append(horn([(-6, -22), (-22, -38), (-46, -46), (-60, -42)], 8, 1.5, k.get("horn", light), dark))
        els.append(horn([(-14, -18), (-30, -26), (-50, -26)], 6, 1.2, k.get("horn", light), dark))
    elif style == "antler":
        els.append(horn([(-6, -22), (-16, -44), (-30, -60)], 6, 2, k.get("horn", light), dark))
        els.append(horn([(-14, -38), (-2, -52), (4, -62)], 4, 1.5, k.get("horn", light), dark))
        els.append(horn([(-22, -50), (-40, -58)], 3.5, 1.2, k.get("horn", light), dark))
    elif style == "crown":
        for i, (x, h) in enumerate(((-16, 30), (-4, 40), (8, 30))):
            els.append(polygon([(x - 6, -20), (x, -20 - h), (x + 6, -20)], fill=gold, stroke=dark, sw=1))
    elif style == "straight":
        els.append(horn([(-4, -22), (-18, -52)], 8, 1.2, k.get("horn", light), dark))
        els.append(horn([(-16, -18), (-38, -40)], 7, 1.2, k.get("horn", light), dark))
    elif style == "ram":
        curl = [(-6, -20), (-24, -36), (-42, -28), (-42, -10), (-30, -4), (-24, -14)]
        els.append(horn(curl, 9, 2.5, k.get("horn", light), dark))
    # Skull and upper jaw.
    els.append(path("M-30 -4 C-30 -24 -6 -32 14 -22 L34 -17 C46 -15 50 -8 47 -1 L22 1 Z" if mouth else
                    "M-30 -4 C-30 -24 -6 -32 14 -22 L34 -17 C46 -15 50 -8 47 2 C40 10 20 12 4 14 L-16 16 C-28 14 -31 6 -30 -4 Z",
                    fill=skin, stroke=dark, sw=1.4))
    if mouth:
        # Lower jaw, open, with teeth.
        els.append(path("M-22 8 L22 4 L42 10 C40 17 30 20 16 17 L-14 18 C-22 17 -25 12 -22 8 Z", fill=skin, stroke=dark, sw=1.4))
        els.append(path("M-24 -2 C-10 2 10 4 22 2 L-20 10 Z", fill=mix(dark, "#000000", 0.3)))
        for x in (8, 16, 26, 36):
            els.append(polygon([(x, 0), (x + 3, 0), (x + 1.5, 4.5)], fill="#fffaf0", stroke=dark, sw=0.4))
        els.append(polygon([(30, 9), (33, 9), (31.5, 5)], fill="#fffaf0", stroke=dark, sw=0.4))
    # Brow ridge, eye, nostril.
    els.append(path("M-6 -24 Q6 -30 18 -19 Q8 -22 -4 -18 Z", fill=dark, op=0.85))
    if eye_closed:
        els.append(path("M0 -14 Q6 -10 12 -14", stroke=dark, sw=2))
    else:
        els.append(ellipse(6, -14, 5.5, 4.2, fill=k.get("eye", gold), stroke=dark, sw=1.1))
        els.append(ellipse(7, -14, 1.4, 3.4, fill=dark))
    els.append(path("M38 -13 q4 -3 6 1", stroke=dark, sw=1.6))
    # Scales along the neck.
    for i in range(3):
        x = -22 + i * 9
        els.append(path(f"M{x} -8 q4 4 0 8", stroke=light, sw=1.2, op=0.9))
    # Whiskers trail back from the muzzle.
    wl = k.get("whisker", gold)
    els.append(polyline(catmull([(44, -8), (56, -12), (64, -2), (56, 10), (62, 22)], 8), stroke=wl, sw=1.8))
    if style == "elder":
        # A long beard: the old dragon of learning.
        els.append(path("M-6 16 Q8 38 -2 58 Q18 40 20 16 Z", fill=k.get("horn", light), stroke=dark, sw=1))
        els.append(polyline(catmull([(40, 6), (48, 22), (40, 40), (48, 56)], 8), stroke=wl, sw=1.6))
    return els
