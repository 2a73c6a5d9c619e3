"""The 33 achievement badges. Three families by frame: general medals with a
ribbon, round spirit seals and octagonal dragon seals; each badge has its own sign."""

import math

from creatures import dragon_head
from svg import Svg, circle, ellipse, group, mix, pal, path, polygon, polyline, rect, regular, star
import dragons
import spirits

ACHIEVEMENTS = ["WORLD_TOUR", "BUILDER", "BABY_DRAGON", "TEEN_DRAGON", "ADULT_DRAGON", "ELDER_DRAGON", "DRAGON_TRAINER",
                "SPIRIT_MEDIUM", "TABLE_FLIP", "PRESS_F", "GRADUATE", "TOO_EASY", "SPIRIT_EXPERT"] + \
               ["MASTER_" + n.upper() for n in spirits.NAMES] + \
               ["MASTER_HUMILTY", "MASTER_TRANQUILITY", "MASTER_RIGHTEOUSNESS", "MASTER_BRAVERY", "MASTER_MAJESTY", "MASTER_POWER",
                "MASTER_HARMONY", "MASTER_KNOWLEDGE", "MASTER_DEVOTION", "MASTER_FORTITUDE"]

# Bronze for first steps, silver for the middle, gold for the long roads.
TIERS = {"bronze": ("#e0a070", "#a0602e", "#5a3010"), "silver": ("#f0f2f6", "#a8b0bc", "#4a5260"), "gold": (pal("gold.light"), pal("gold.main"), pal("gold.dark"))}
GENERAL_TIER = {"WORLD_TOUR": "gold", "BUILDER": "gold", "BABY_DRAGON": "bronze", "TEEN_DRAGON": "silver", "ADULT_DRAGON": "gold",
                "ELDER_DRAGON": "gold", "DRAGON_TRAINER": "silver", "SPIRIT_MEDIUM": "silver", "TABLE_FLIP": "bronze", "PRESS_F": "bronze",
                "GRADUATE": "bronze", "TOO_EASY": "silver", "SPIRIT_EXPERT": "gold"}
GROUND = {"WORLD_TOUR": "#23706a", "BUILDER": "#7a5a2a", "BABY_DRAGON": "#5b3f6e", "TEEN_DRAGON": "#2f5f7a", "ADULT_DRAGON": "#7c3b3b",
          "ELDER_DRAGON": "#3b2f55", "DRAGON_TRAINER": "#2e6650", "SPIRIT_MEDIUM": "#2b4a72", "TABLE_FLIP": "#8a5266", "PRESS_F": "#3f4f6a",
          "GRADUATE": "#1f5b62", "TOO_EASY": "#5a6e2e", "SPIRIT_EXPERT": "#25305e"}


def medal(doc, tier, ground):
    hi, mid, lo = TIERS[tier]
    ring = doc.lin([(0, hi), (0.5, mid), (1, lo)], 0, 0, 1, 1)
    els = []
    # Ribbon tails behind the medal.
    for sx in (-1, 1):
        els.append(polygon([(64 + sx * 8, 80), (64 + sx * 30, 124), (64 + sx * 20, 118), (64 + sx * 14, 126), (64 + sx * -4, 84)], fill=pal("lacquer.red"), stroke=pal("lacquer.redDark"), sw=1.2))
    els.append(polygon(star(64, 56, 54, 47, 16), fill=ring, stroke=lo, sw=1.2))
    els.append(circle(64, 56, 42, fill=lo))
    els.append(circle(64, 56, 40, fill=doc.rad([(0, mix(ground, "#ffffff", 0.25)), (1, mix(ground, "#000000", 0.35))], cy=0.35, r=0.7)))
    els.append(circle(64, 56, 36, stroke=hi, sw=1, op=0.6))
    return els


# ---- signs of the general achievements (centred on 64, 56, radius about 30) ----

def s_world(doc):
    els = [circle(64, 56, 26, fill="#3f9a8c", stroke="#0c3236", sw=1.5)]
    els += [path("M40 48 Q52 40 58 50 Q62 60 52 66 Q44 64 40 48 Z", fill="#8cc464"), path("M66 36 Q82 38 86 52 Q76 54 70 46 Z", fill="#8cc464"), path("M70 66 Q80 62 84 70 Q76 78 70 66 Z", fill="#8cc464")]
    els.append(path("M38 56 Q64 70 90 56 M64 30 Q52 56 64 82 M64 30 Q76 56 64 82", stroke="#0c3236", sw=1, op=0.6))
    els.append(polyline([(44, 72), (54, 60), (66, 64), (80, 44)], stroke=pal("gold.light"), sw=2.4, extra=' stroke-dasharray="4 3"'))
    els.append(polygon(star(80, 44, 6, 2.4, 5), fill=pal("gold.light"), stroke=pal("gold.dark"), sw=0.8))
    return els


def mini_tile(doc, x, y, s=1.0, face=None):
    iv = pal("ivory")
    els = [rect(x + 3 * s, y + 5 * s, 18 * s, 24 * s, r=3 * s, fill=pal("lacquer.backDark")),
           rect(x, y, 18 * s, 24 * s, r=3 * s, fill=doc.lin([(0, iv["highlight"]), (1, iv["faceLow"])], 0, 0, 1, 1), stroke=iv["edge"], sw=1)]
    if face:
        els.append(face)
    return els


def s_builder(doc):
    els = []
    for i, (x, y) in enumerate(((40, 62), (62, 62), (51, 46), (73, 46), (62, 30))):
        els += mini_tile(doc, x - 6, y - 6)
    return els


def s_egg(doc):
    g = doc.rad([(0, "#fffaf0"), (1, "#c9b8e8")], cx=0.4, cy=0.35)
    return [ellipse(64, 60, 20, 26, fill=g, stroke="#3b2f55", sw=1.6),
            path("M46 60 L54 54 L60 62 L66 52 L72 60 L82 54", stroke="#3b2f55", sw=1.6),
            circle(58, 70, 3, fill="#8a4bb0", op=0.6), circle(72, 44, 2.4, fill="#8a4bb0", op=0.6), circle(68, 74, 2, fill="#8a4bb0", op=0.6)]


def s_head(doc, style, k, scale):
    return [group(dragon_head(doc, k, style), f"translate(60 58) scale({scale})")]


def s_trainer(doc):
    k = dragons.K("harmony")
    return [circle(64, 56, 14, fill=doc.rad([(0, "#ffffff"), (1, k["light"])], cx=0.4, cy=0.35), stroke=k["dark"], sw=1.4),
            path("M36 80 Q30 40 64 30 Q98 40 92 80", stroke=k["main"], sw=7),
            path("M36 80 Q30 40 64 30 Q98 40 92 80", stroke=k["light"], sw=2, extra=' stroke-dasharray="3 4"'),
            polygon([(92, 80), (100, 70), (98, 86)], fill=k["main"], stroke=k["dark"], sw=1),
            polygon(star(64, 56, 6, 2.4, 4), fill=pal("gold.light"))]


def s_medium(doc):
    flame = doc.lin([(0, "#fffbe0"), (1, pal("spirit.mid"))], 0, 0, 0, 1)
    els = [rect(54, 60, 20, 22, r=2, fill="#f5ecd6", stroke="#6f5a38", sw=1.2), path("M64 36 C72 46 74 54 64 60 C54 54 56 46 64 36 Z", fill=flame, stroke=pal("spirit.deep"), sw=1)]
    for sx in (-1, 1):
        els.append(path(f"M{64 + sx * 14} 50 Q{64 + sx * 26} 40 {64 + sx * 22} 28 Q{64 + sx * 30} 38 {64 + sx * 28} 54", stroke=pal("spirit.glow"), sw=2.4))
        els.append(circle(64 + sx * 22, 27, 3, fill=pal("spirit.glow")))
    return els


def s_flip(doc):
    wood = doc.lin([(0, "#c98a4b"), (1, "#6e3e18")], 0, 0, 0, 1)
    els = [group([rect(-26, -5, 52, 10, r=2, fill=wood, stroke="#3a1e08", sw=1.2), rect(-22, 5, 5, 18, fill="#6e3e18"), rect(17, 5, 5, 18, fill="#6e3e18")], "translate(64 50) rotate(160)")]
    els += mini_tile(doc, 38, 64, 0.7) + mini_tile(doc, 74, 28, 0.7)
    els.append(path("M40 36 q-6 -6 0 -12 M88 70 q6 6 0 12", stroke=pal("gold.light"), sw=2))
    return els


def s_incense(doc):
    els = [path("M40 78 L88 78 L84 86 L44 86 Z", fill="#5a4634", stroke="#2a1b12", sw=1.2), ellipse(64, 78, 24, 4, fill="#8a7a66")]
    for x in (56, 64, 72):
        els.append(path(f"M{x} 78 L{x} 44", stroke="#8e2a26", sw=2.4))
        els.append(circle(x, 44, 2, fill="#ffb060"))
        els.append(path(f"M{x} 40 q-5 -6 0 -12 q5 -6 0 -12", stroke="#dfe6ee", sw=1.4, op=0.7))
    return els


def s_scroll(doc):
    paper = doc.lin([(0, "#fffaf0"), (1, "#e2cf9f")], 0, 0, 0, 1)
    return [group([rect(-28, -10, 56, 20, fill=paper, stroke="#5a4634", sw=1.2), rect(-32, -13, 8, 26, r=4, fill=pal("lacquer.red"), stroke="#3a0c08", sw=1),
                   rect(24, -13, 8, 26, r=4, fill=pal("lacquer.red"), stroke="#3a0c08", sw=1), path("M-18 -4 L14 -4 M-18 3 L6 3", stroke="#5a4634", sw=1.6)], "translate(64 56) rotate(-20)"),
            path("M58 66 L52 90 L60 84 L64 92 L66 66", fill=pal("gold.main"), stroke=pal("gold.dark"), sw=1)]


def s_easy(doc):
    els = []
    for sx in (-1, 1):
        for i in range(5):
            a = math.radians(90 + sx * (30 + i * 24))
            x, y = 64 + math.cos(a) * 28, 58 + math.sin(a) * 28
            els.append(group([ellipse(0, 0, 4, 8, fill="#8cc464", stroke="#1d4a1a", sw=0.8)], f"translate({x:.1f} {y:.1f}) rotate({math.degrees(a) + 90 + sx * 30:.1f})"))
    els += [circle(64, 56, 16, fill=doc.rad([(0, "#f0d6a8"), (1, "#c49a62")], cy=0.35), stroke="#6f4a20", sw=1.2),
            path("M57 54 Q59 52 61 54 M67 54 Q69 52 71 54", stroke="#3a2410", sw=1.6), path("M57 60 Q64 66 71 60", stroke="#3a2410", sw=1.6)]
    return els


def s_expert(doc):
    els = [polygon(star(64, 56, 30, 13, 10), fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.mid"))], 0, 0, 1, 1), stroke=pal("gold.dark"), sw=1.2)]
    for i in range(10):
        a = math.radians(-90 + i * 36)
        els.append(circle(64 + math.cos(a) * 22, 56 + math.sin(a) * 22, 2.2, fill=mix(pal(f"spirits.{spirits.NAMES[i]}.main"), "#000000", 0.1)))
    els.append(circle(64, 56, 8, fill=pal("spirit.deep")))
    return els


def general(name):
    doc = Svg(128, 128)
    doc.add(medal(doc, GENERAL_TIER[name], GROUND[name]))
    sign = {
        "WORLD_TOUR": s_world, "BUILDER": s_builder, "BABY_DRAGON": s_egg,
        "TEEN_DRAGON": lambda d: s_head(d, "bald", dragons.K("tranquility"), 0.58),
        "ADULT_DRAGON": lambda d: s_head(d, "classic", dragons.K("bravery"), 0.5),
        "ELDER_DRAGON": lambda d: s_head(d, "elder", dragons.K("knowledge"), 0.46),
        "DRAGON_TRAINER": s_trainer, "SPIRIT_MEDIUM": s_medium, "TABLE_FLIP": s_flip, "PRESS_F": s_incense,
        "GRADUATE": s_scroll, "TOO_EASY": s_easy, "SPIRIT_EXPERT": s_expert,
    }[name](doc)
    doc.add(sign)
    return doc


def spirit_master(i):
    name = spirits.NAMES[i]
    k = spirits.K(name)
    doc = Svg(128, 128)
    doc.add(circle(64, 66, 60, fill=pal("ui.shadow"), op=0.4))
    # Ring of ten stones, the spirit's own lit.
    doc.add(circle(64, 64, 60, fill=doc.lin([(0, k["light"]), (1, k["dark"])], 0, 0, 1, 1)))
    doc.add(circle(64, 64, 54, fill=pal("gold.dark")))
    doc.add(circle(64, 64, 52, fill=doc.rad([(0, mix(k["main"], pal("ground.inkMid"), 0.4)), (1, pal("ground.inkDeep"))], cy=0.35, r=0.7)))
    for j in range(10):
        a = math.radians(-90 + j * 36)
        doc.add(circle(64 + math.cos(a) * 57, 64 + math.sin(a) * 57, 3.2 if j == i else 2, fill=pal("gold.light") if j == i else pal("gold.mid")))
    doc.add(spirits.figure(doc, name, 22, 20, 0.42))
    doc.add(path("M36 106 L64 114 L92 106 L88 118 L64 124 L40 118 Z", fill=pal("gold.main"), stroke=pal("gold.dark"), sw=1))
    return doc


def dragon_master(i):
    name = dragons.NAMES[i]
    k = dragons.K(name)
    doc = Svg(128, 128)
    oct_ = regular(64, 64, 60, 8, rot=-90 + 22.5)
    doc.add(polygon(regular(64, 66, 60, 8, rot=-90 + 22.5), fill=pal("ui.shadow"), op=0.4))
    for sx in (-1, 1):
        doc.add(polygon([(64 + sx * 30, 96), (64 + sx * 46, 126), (64 + sx * 36, 120), (64 + sx * 30, 127), (64 + sx * 18, 100)], fill=k["main"], stroke=k["dark"], sw=1))
    doc.add(polygon(oct_, fill=doc.lin([(0, pal("gold.light")), (0.5, pal("gold.main")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(polygon(regular(64, 64, 52, 8, rot=-90 + 22.5), fill=doc.rad([(0, mix(k["main"], pal("ground.ink"), 0.25)), (1, mix(k["dark"], pal("ground.inkDeep"), 0.4))], cy=0.35, r=0.7)))
    doc.add(dragons.figure(doc, name, 16, 16, 0.32, with_motif=True))
    return doc


def generate():
    files = []
    for idx, name in enumerate(ACHIEVEMENTS):
        if idx < 13:
            doc = general(name)
        elif idx < 23:
            doc = spirit_master(idx - 13)
        else:
            doc = dragon_master(idx - 23)
        files.append(doc.save(f"Badges/{name.lower()}.svg"))
    return files
