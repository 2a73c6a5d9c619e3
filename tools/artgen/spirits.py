"""The ten spirits, each its own creature, and the pictures made from them.

A figure is drawn in a 200 x 200 box centred on (100, 100).
"""

import math

from svg import (Svg, arc_pts, blob, catmull, circle, ellipse, group, mix, pal, path, poly_d, polygon, polyline,
                 rect, regular, rot_pts, smooth_d, star, tube, mirror_x)
import scenery

NAMES = ["beauty", "elegance", "wind", "deception", "strength", "change", "faith", "destruction", "deep", "cunning"]


def K(name):
    c = pal(f"spirits.{name}")
    return dict(c, gold=pal("gold.main"), goldl=pal("gold.light"), ink=pal("ground.inkDeep"), paper=pal("ivory.highlight"))


def beauty(doc, k):
    """Peacock with its tail fanned into a half wheel of eyes."""
    els = []
    for i in range(13):
        a = -180 + i * 15
        feather = [path("M0 0 Q-9 -40 0 -78 Q9 -40 0 0 Z", fill=doc.lin([(0, k["dark"]), (1, k["main"])], 0, 1, 0, 0), stroke=k["dark"], sw=1),
                   ellipse(0, -66, 8, 11, fill=k["light"], stroke=k["dark"], sw=1),
                   ellipse(0, -64, 4.5, 6, fill=pal("spirits.deep.main")),
                   circle(0, -63, 2.2, fill=k["gold"])]
        els.append(group(feather, f"translate(100 128) rotate({a + 90})"))
    body = doc.lin([(0, pal("spirits.deep.light")), (1, pal("spirits.deep.main"))], 0, 0, 1, 1)
    els.append(path("M92 150 C74 136 80 108 96 100 C96 86 92 70 100 62 C110 56 118 64 114 74 C110 82 108 92 110 104 C124 114 122 140 106 152 Z",
                    fill=body, stroke=pal("spirits.deep.dark"), sw=1.5))
    els.append(polygon([(112, 66), (126, 70), (112, 74)], fill=k["gold"], stroke=k["dark"], sw=0.8))
    els.append(circle(108, 67, 2.4, fill=k["paper"]))
    for i in range(3):
        els.append(path(f"M{102 + i * 4} 60 L{98 + i * 6} {44 + i * 2}", stroke=k["dark"], sw=1.4))
        els.append(circle(98 + i * 6, 43 + i * 2, 2.8, fill=k["gold"]))
    els.append(path("M96 150 L92 168 M104 150 L108 168", stroke=k["dark"], sw=3))
    return els


def elegance(doc, k):
    """Crane on one leg, neck in a long S."""
    wing = doc.lin([(0, "#ffffff"), (1, k["main"])], 0, 0, 1, 1)
    els = [
        path("M100 120 L100 178 M100 150 L86 136", stroke=k["dark"], sw=3),
        path("M88 178 L114 178", stroke=k["dark"], sw=3),
        # Body and folded wing.
        path("M64 104 C70 82 110 74 134 92 C146 100 150 116 142 128 C128 134 96 134 78 124 Z", fill=wing, stroke=k["dark"], sw=1.5),
        path("M142 120 L168 136 L150 118 L170 126 L146 110 Z", fill=pal("ground.inkDeep"), stroke=k["dark"], sw=1),
        path("M84 100 C100 92 124 96 138 110", stroke=k["dark"], sw=1.2, op=0.6),
        # Neck.
        path(poly_d(tube(catmull([(76, 100), (68, 76), (84, 52), (80, 32), (64, 26)], 8), lambda t: 9 - 4 * t)), fill="#ffffff", stroke=k["dark"], sw=1.4),
        path("M82 42 C80 36 78 30 72 28", stroke=pal("ground.inkDeep"), sw=5),
        circle(64, 26, 7, fill="#ffffff", stroke=k["dark"], sw=1.2),
        circle(64, 21, 3.6, fill=pal("spirits.destruction.main")),
        polygon([(58, 24), (30, 34), (58, 29)], fill=k["gold"], stroke=k["dark"], sw=0.8),
        circle(62, 25, 1.4, fill=k["ink"]),
    ]
    return els


def wind(doc, k):
    """A curling cloud spirit with streaming ribbons."""
    g = doc.lin([(0, "#ffffff"), (1, k["main"])], 0, 0, 0, 1)
    els = []
    for i, (y, L) in enumerate(((126, 70), (144, 90), (160, 60))):
        c = catmull([(100, y - 20), (130, y - 6), (160, y), (178, y - 14)][: 3 + (i != 2)], 8)
        els.append(path(poly_d(tube(c, lambda t: 8 * (1 - t) + 1)), fill=k["main"], stroke=k["dark"], sw=1))
    els.append(blob([(40, 118), (34, 92), (56, 70), (84, 64), (102, 44), (134, 44), (154, 64), (168, 86), (162, 112), (136, 128), (98, 134), (62, 134)], fill=g, stroke=k["dark"], sw=1.8))
    spiral = [(100 + math.cos(math.radians(a)) * (26 - a / 40), 92 + math.sin(math.radians(a)) * (26 - a / 40)) for a in range(0, 900, 15)]
    els.append(polyline(spiral, stroke=k["dark"], sw=3.2))
    els.append(path("M50 110 q10 -14 24 -6 M140 66 q12 -4 18 10", stroke=k["dark"], sw=2))
    # Two eyes in the cloud: it is alive.
    els += [ellipse(84, 102, 3, 4.5, fill=k["ink"]), ellipse(118, 102, 3, 4.5, fill=k["ink"])]
    return els


def deception(doc, k):
    """Fox mask split in two colours: one face shown, one hidden."""
    face = [(100, 172), (70, 138), (46, 96), (40, 30), (78, 62), (100, 58), (122, 62), (160, 30), (154, 96), (130, 138)]
    els = [polygon(face, fill=doc.lin([(0, k["light"]), (1, k["main"])], 0, 0, 0, 1), stroke=k["dark"], sw=2)]
    # The right half darker: the hidden face.
    els.append(polygon([(100, 172), (100, 58), (122, 62), (160, 30), (154, 96), (130, 138)], fill=k["dark"], op=0.55))
    els.append(polygon([(52, 44), (74, 66), (58, 74)], fill=k["paper"]))
    els.append(polygon([(148, 44), (126, 66), (142, 74)], fill=k["paper"], op=0.8))
    # Eyes slanted, markings in red and gold.
    els.append(path("M62 98 Q76 86 90 98 Q76 104 62 98 Z", fill=k["ink"]))
    els.append(path("M138 98 Q124 86 110 98 Q124 104 138 98 Z", fill=k["gold"]))
    els.append(path("M70 116 Q84 112 92 128 M130 116 Q116 112 108 128", stroke=pal("spirits.destruction.main"), sw=3))
    els.append(path("M100 70 L100 92", stroke=pal("spirits.destruction.main"), sw=4))
    els.append(polygon([(92, 156), (108, 156), (100, 172)], fill=k["ink"]))
    return els


def strength(doc, k):
    """Ox head with great horns and a nose ring."""
    horn = doc.lin([(0, "#fff6dc"), (1, "#b8a27a")], 0, 0, 1, 0)
    els = []
    for sgn in (1, -1):
        pts = catmull([(100 + sgn * 34, 74), (100 + sgn * 66, 70), (100 + sgn * 84, 46), (100 + sgn * 76, 22)], 8)
        els.append(path(poly_d(tube(pts, lambda t: 16 * (1 - t) + 2)), fill=horn, stroke=k["dark"], sw=1.5))
    g = doc.lin([(0, k["light"]), (0.5, k["main"]), (1, k["dark"])], 0, 0, 0, 1)
    els.append(blob([(100, 58), (136, 66), (142, 100), (128, 132), (124, 160), (100, 172), (76, 160), (72, 132), (58, 100), (64, 66)], fill=g, stroke=k["dark"], sw=2))
    for sgn in (1, -1):
        els.append(blob([(100 + sgn * 40, 84), (100 + sgn * 62, 80), (100 + sgn * 56, 96)], fill=k["main"], stroke=k["dark"], sw=1.4))
        els.append(ellipse(100 + sgn * 20, 104, 6, 4, fill=k["ink"]))
        els.append(ellipse(100 + sgn * 10, 152, 5, 4, fill=k["ink"]))
    els.append(ellipse(100, 150, 24, 16, fill=k["light"], stroke=k["dark"], sw=1.2, op=0.9))
    els.append(ellipse(100 - 10, 150, 4, 3, fill=k["ink"]))
    els.append(ellipse(100 + 10, 150, 4, 3, fill=k["ink"]))
    els.append(circle(100, 166, 10, stroke=k["gold"], sw=4))
    els.append(path("M84 70 Q100 82 116 70", stroke=k["dark"], sw=3))
    return els


def change(doc, k):
    """Butterfly whose upper and lower wings differ: the one that becomes another."""
    els = []
    upper = doc.lin([(0, k["light"]), (1, k["main"])], 0, 0, 1, 1)
    lower = doc.lin([(0, pal("spirits.deep.light")), (1, pal("spirits.deep.main"))], 0, 0, 1, 1)
    for sgn in (1, -1):
        up = [(100, 92), (100 + sgn * 30, 40), (100 + sgn * 72, 30), (100 + sgn * 82, 62), (100 + sgn * 60, 96)]
        lo = [(100, 104), (100 + sgn * 58, 104), (100 + sgn * 70, 142), (100 + sgn * 44, 168), (100 + sgn * 16, 150)]
        els.append(blob(up, fill=upper, stroke=k["dark"], sw=1.8))
        els.append(blob(lo, fill=lower, stroke=k["dark"], sw=1.8))
        els.append(circle(100 + sgn * 54, 62, 11, fill=k["paper"], stroke=k["dark"], sw=1.4))
        els.append(circle(100 + sgn * 54, 62, 5, fill=k["dark"]))
        els.append(circle(100 + sgn * 44, 136, 7, fill=k["gold"], stroke=k["dark"], sw=1))
        els.append(path(f"M{100 + sgn * 6} 96 L{100 + sgn * 66} 46 M{100 + sgn * 6} 106 L{100 + sgn * 50} 148", stroke=k["dark"], sw=1.2, op=0.6))
    els.append(ellipse(100, 108, 6, 34, fill=k["ink"]))
    els.append(path("M98 76 Q88 50 76 42 M102 76 Q112 50 124 42", stroke=k["ink"], sw=2))
    els += [circle(76, 42, 3, fill=k["ink"]), circle(124, 42, 3, fill=k["ink"])]
    return els


def faith(doc, k):
    """A flame resting on a lotus, with a halo of rays."""
    els = []
    for i in range(16):
        a = i * 22.5
        els.append(group([path("M-3 -58 L0 -80 L3 -58 Z", fill=k["gold"], op=0.8)], f"translate(100 86) rotate({a})"))
    els.append(circle(100, 86, 52, stroke=k["gold"], sw=2.5))
    flame = doc.lin([(0, "#fffbe0"), (0.5, k["main"]), (1, pal("spirits.destruction.main"))], 0, 0, 0, 1)
    els.append(path("M100 40 C116 62 128 82 118 104 C112 116 88 116 82 104 C74 86 90 70 94 56 C98 66 104 70 100 40 Z", fill=flame, stroke=k["dark"], sw=1.6))
    els.append(path("M100 76 C108 88 110 98 104 106 C98 110 92 104 94 96 C96 90 100 86 100 76 Z", fill="#ffffff", op=0.85))
    petal = doc.lin([(0, "#ffffff"), (1, pal("spirits.beauty.main"))], 0, 0, 0, 1)
    for a, L in ((-70, 0.85), (-40, 1), (-12, 1.1), (12, 1.1), (40, 1), (70, 0.85)):
        els.append(group([path(f"M0 0 C-14 {-18 * L} -10 {-40 * L} 0 {-50 * L} C10 {-40 * L} 14 {-18 * L} 0 0 Z", fill=petal, stroke=k["dark"], sw=1.4)], f"translate(100 150) rotate({a})"))
    els.append(path("M52 150 Q100 176 148 150 Q100 164 52 150 Z", fill=pal("spirits.cunning.light"), stroke=k["dark"], sw=1.4))
    return els


def destruction(doc, k):
    """Thunder drums in a ring, a bolt through the middle."""
    els = []
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 100 + math.cos(a) * 58, 100 + math.sin(a) * 58
        drum = doc.lin([(0, k["light"]), (1, k["main"])], 0, 0, 1, 1)
        els.append(circle(x, y, 15, fill=drum, stroke=k["dark"], sw=1.6))
        els.append(circle(x, y, 9, stroke=k["dark"], sw=1.2))
        # Comma swirl on each drum head.
        els.append(path(f"M{x - 5} {y} A5 5 0 1 1 {x + 5} {y} A2.5 2.5 0 0 1 {x} {y}", stroke=k["dark"], sw=1.6))
    els.append(circle(100, 100, 58, stroke=k["dark"], sw=3))
    bolt = [(108, 28), (78, 96), (100, 96), (86, 172), (128, 90), (104, 90), (124, 28)]
    els.append(polygon(bolt, fill=pal("spirits.faith.main"), stroke=k["dark"], sw=2))
    els.append(polygon([(112, 36), (90, 88), (98, 88)], fill="#ffffff", op=0.7))
    return els


def deep(doc, k):
    """Koi curling up out of dark water: slim body, fins, barbels, red patches."""
    c = catmull([(70, 156), (52, 118), (64, 76), (104, 52), (146, 60)], 10)
    g = doc.lin([(0, k["light"]), (1, k["main"])], 0, 0, 1, 1)
    red = pal("spirits.destruction.main")
    els = [path(smooth_d([(30, 170), (60, 160), (100, 170), (140, 160), (172, 170)], close=False), stroke=k["light"], sw=3, op=0.8),
           path(smooth_d([(20, 184), (60, 176), (100, 186), (140, 176), (180, 184)], close=False), stroke=k["light"], sw=2, op=0.5)]
    body = tube(c, lambda t: 6 + 30 * math.sin(math.pi * (0.12 + 0.8 * t)) ** 0.9)
    # Tail fin, forked, at the start of the curve.
    els.append(path("M72 150 C52 160 44 182 54 190 C62 176 70 172 78 166 C82 180 94 188 104 186 C92 174 84 162 78 150 Z", fill=red, stroke=k["dark"], sw=1.4))
    # Dorsal fin along the back, pectoral fins below the head.
    els.append(path("M58 96 C50 84 54 70 66 62 C70 74 72 84 74 92 Z", fill=red, stroke=k["dark"], sw=1.2, op=0.95))
    els.append(path("M112 76 C116 90 112 100 100 106 C102 96 104 86 106 78 Z", fill=k["light"], stroke=k["dark"], sw=1.2))
    els.append(path(poly_d(body), fill=g, stroke=k["dark"], sw=1.8))
    els.append(blob([(80, 70), (100, 58), (112, 68), (94, 84)], fill=red, op=0.9))
    els.append(blob([(58, 112), (70, 102), (72, 124)], fill=red, op=0.9))
    for i in range(10, len(c) - 8, 4):
        x, y = c[i]
        els.append(path(f"M{x - 4:.2f} {y - 3:.2f} q4 5 8 0", stroke=k["dark"], sw=1, op=0.6))
    els.append(circle(134, 56, 3.6, fill=k["paper"], stroke=k["dark"], sw=1))
    els.append(circle(135, 56, 1.6, fill=k["ink"]))
    els.append(path("M146 62 Q158 70 160 84 M144 64 Q148 76 144 86", stroke=k["dark"], sw=1.6))
    # Bubbles rising.
    els += [circle(160, 40, 4, stroke=k["light"], sw=1.4), circle(168, 26, 2.6, stroke=k["light"], sw=1.2), circle(156, 18, 1.8, stroke=k["light"], sw=1)]
    return els


def cunning(doc, k):
    """Crow on a branch, watching three stars."""
    g = doc.lin([(0, k["main"]), (0.5, k["dark"]), (1, k["ink"])], 0, 0, 1, 1)
    els = [path("M24 150 Q90 140 178 158", stroke=pal("spirits.strength.dark"), sw=7),
           path("M130 150 Q146 136 160 138", stroke=pal("spirits.strength.dark"), sw=4),
           # Body, wing, tail.
           path("M60 92 C70 66 104 58 124 70 C140 80 142 106 130 126 C116 144 86 148 64 136 L30 156 L52 128 C48 116 52 102 60 92 Z", fill=g, stroke=k["ink"], sw=1.8),
           path("M74 98 C92 88 116 94 126 112 C108 118 90 120 72 114 Z", fill=k["dark"], op=0.8),
           # Head and beak.
           circle(124, 66, 20, fill=g, stroke=k["ink"], sw=1.8),
           polygon([(138, 58), (172, 68), (138, 76)], fill=k["ink"]),
           circle(128, 62, 4.5, fill=pal("spirits.faith.main")),
           circle(129, 62, 2, fill=k["ink"]),
           path("M96 142 L92 154 M110 140 L112 154", stroke=k["ink"], sw=3)]
    for x, y in ((44, 40), (72, 26), (100, 34)):
        els.append(polygon(star(x, y, 9, 3.5, 4), fill=k["goldl"], stroke=pal("gold.dark"), sw=1))
    return els


FIGURES = {"beauty": beauty, "elegance": elegance, "wind": wind, "deception": deception, "strength": strength,
           "change": change, "faith": faith, "destruction": destruction, "deep": deep, "cunning": cunning}


def figure(doc, name, x=0, y=0, s=1.0):
    return group(FIGURES[name](doc, K(name)), f"translate({x:.2f} {y:.2f}) scale({s:.3f})")


def picture(name):
    """Large card: dusk sky, cut-paper hills and clouds, the spirit in a gold arch."""
    k = K(name)
    doc = Svg(240, 300)
    doc.add(scenery.card(doc, 240, 300, mix(k["main"], pal("ground.inkDeep"), 0.6), arch=True))
    doc.add(scenery.stars(240, 150, 14, NAMES.index(name)))
    doc.add(circle(120, 140, 84, fill=doc.rad([(0, mix(k["main"], "#ffffff", 0.35), 0.55), (1, k["main"], 0)], r=0.5)))
    doc.add(scenery.hills(doc, 240, 300, 236, [mix(pal("ground.tealDeep"), k["dark"], 0.3), pal("ground.teal")], seed=NAMES.index(name), amp=18))
    doc.add(scenery.clouds(doc, 240, 190, 2, mix(pal("ground.mist"), k["light"], 0.3), seed=NAMES.index(name), scale=0.8))
    doc.add(figure(doc, name, 20, 36, 1.0))
    doc.add(scenery.frame(doc, 240, 300, arch=True))
    return doc


def icon(name):
    k = K(name)
    doc = Svg(96, 96)
    doc.add(circle(48, 50, 46, fill=pal("ui.shadow"), op=0.35))
    doc.add(circle(48, 48, 46, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(48, 48, 42, fill=doc.rad([(0, mix(k["main"], pal("ground.ink"), 0.35)), (1, mix(k["dark"], pal("ground.inkDeep"), 0.5))], cy=0.35, r=0.7)))
    doc.add(figure(doc, name, 8, 8, 0.4))
    return doc


def button(name, pressed=False):
    """Spirit button: a raised lacquer square with a gold rim, unlike the round icon."""
    k = K(name)
    doc = Svg(120, 120)
    doc.add(rect(6, 12, 108, 106, r=26, fill=pal("ui.shadow"), op=0.45))
    doc.add(rect(4, 4, 112, 112, r=26, fill=doc.lin([(0, pal("gold.light")), (0.5, pal("gold.main")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(rect(10, 10, 100, 100, r=21, fill=pal("gold.dark")))
    doc.add(rect(12, 12, 96, 96, r=19, fill=doc.rad([(0, mix(k["main"], pal("ground.inkMid"), 0.3)), (1, pal("ground.inkDeep"))], cy=0.3, r=0.8)))
    doc.add(figure(doc, name, 18, 16, 0.42))
    doc.add(path("M24 16 L96 16", stroke="#ffffff", sw=3, op=0.25))
    for x, y in ((20, 20), (100, 20), (20, 100), (100, 100)):
        doc.add(polygon(star(x, y, 5, 1.8, 4), fill=pal("gold.light"), op=0.9))
    return doc


def badge(name):
    """Small diamond badge on a turn-order avatar."""
    k = K(name)
    doc = Svg(48, 48)
    doc.add(polygon([(24, 1), (47, 24), (24, 47), (1, 24)], fill=pal("gold.dark")))
    doc.add(polygon([(24, 3), (45, 24), (24, 45), (3, 24)], fill=pal("gold.main")))
    doc.add(polygon([(24, 6), (42, 24), (24, 42), (6, 24)], fill=mix(k["dark"], pal("ground.inkDeep"), 0.3)))
    doc.add(figure(doc, name, 7, 7, 0.17))
    return doc


def popup(name):
    k = K(name)
    doc = Svg(400, 240)
    doc.add(scenery.card(doc, 400, 240, mix(k["dark"], pal("ground.inkDeep"), 0.45)))
    doc.add(scenery.hills(doc, 400, 240, 170, [pal("ground.tealDeep"), pal("ground.teal")], seed=NAMES.index(name) + 3))
    doc.add(circle(200, 116, 92, fill=doc.rad([(0, mix(k["main"], "#ffffff", 0.3), 0.6), (1, k["main"], 0)], r=0.5)))
    doc.add(scenery.clouds(doc, 400, 150, 4, mix(pal("ground.mist"), k["light"], 0.25), seed=NAMES.index(name) + 7))
    doc.add(figure(doc, name, 104, 20, 0.96))
    doc.add(scenery.frame(doc, 400, 240))
    return doc


def header(i):
    """Decorative banner over a spirit pop-up: a cloud band with one spirit in gold cut paper."""
    name = NAMES[i]
    doc = Svg(360, 90)
    doc.add(rect(0, 14, 360, 62, r=31, fill=doc.lin([(0, pal("ground.inkLight")), (1, pal("ground.inkDeep"))], 0, 0, 0, 1), stroke=pal("gold.main"), sw=2))
    doc.add(group(scenery.clouds(doc, 360, 44, 3, pal("ground.tealMid"), seed=i + 20, scale=0.45), "translate(0 22)"))
    doc.add(circle(180, 45, 40, fill=pal("gold.dark")))
    doc.add(circle(180, 45, 37, fill=doc.rad([(0, mix(K(name)["main"], pal("ground.ink"), 0.3)), (1, pal("ground.inkDeep"))], r=0.6)))
    doc.add(figure(doc, name, 150, 15, 0.3))
    for sx in (1, -1):
        doc.add(path(f"M{180 + sx * 46} 45 L{180 + sx * 150} 45", stroke=pal("gold.light"), sw=1.5))
        doc.add(polygon([(180 + sx * 156, 45), (180 + sx * 150, 40), (180 + sx * 144, 45), (180 + sx * 150, 50)], fill=pal("gold.light")))
    return doc


def generate():
    out = {"pictures": [], "icons": [], "buttons": [], "badges": [], "popups": [], "headers": []}
    for n in NAMES:
        out["pictures"].append(picture(n).save(f"Spirits/{n}.svg"))
        out["icons"].append(icon(n).save(f"SpiritIcons/{n}.svg"))
        out["buttons"].append(button(n).save(f"SpiritButtons/{n}.svg"))
        out["badges"].append(badge(n).save(f"SpiritBadges/{n}.svg"))
        out["popups"].append(popup(n).save(f"SpiritPopups/{n}.svg"))
    out["headers"] = [header(i).save(f"SpiritHeaders/header_{i}.svg") for i in range(9)]
    return out
