"""Avatars: thirty to choose from (fifteen people, fifteen animals), the four
season seats, the three computer players and a guest silhouette."""

import math

from svg import Svg, circle, ellipse, group, mix, pal, path, polygon, rect, regular, star
from pieces import season_motif

SKINS = ["#f3d2b3", "#e0b48c", "#c68d62", "#9a6642", "#f6dcc4", "#d9a57a"]
BACKS = ["#2b4a72", "#23706a", "#8a5266", "#3b2f55", "#7a5a2a", "#2f5f7a", "#5b3f6e", "#2e6650", "#7c3b3b", "#3f4f6a"]
CLOTH = ["#b1242b", "#14727c", "#b9780f", "#3f8537", "#6a52a8", "#263c8c", "#c55a86", "#8a6440", "#d3482d", "#2f9c8c"]


def frame(doc, bg, ring=None):
    g = doc.rad([(0, mix(bg, "#ffffff", 0.25)), (1, mix(bg, "#000000", 0.35))], cy=0.3, r=0.75)
    return [circle(64, 66, 62, fill=pal("ui.shadow"), op=0.4),
            circle(64, 64, 62, fill=doc.lin([(0, pal("gold.light")), (0.5, pal("gold.main")), (1, pal("gold.dark"))], 0, 0, 1, 1)),
            circle(64, 64, 56, fill=ring or pal("gold.dark")),
            circle(64, 64, 54, fill=g)]


def shoulders(doc, cloth):
    g = doc.lin([(0, mix(cloth, "#ffffff", 0.2)), (1, mix(cloth, "#000000", 0.3))], 0, 0, 0, 1)
    return [path("M22 112 Q26 88 50 84 L78 84 Q102 88 106 112 Q86 120 64 120 Q42 120 22 112 Z", fill=g, stroke=mix(cloth, "#000000", 0.5), sw=1.4),
            path("M50 84 L64 104 L78 84", stroke=pal("gold.light"), sw=2.2)]


def face(doc, skin, eyes="open", mouth="smile", blush=True):
    dark = "#2a1b12"
    els = [rect(56, 70, 16, 16, fill=mix(skin, "#000000", 0.12)),
           ellipse(64, 58, 22, 25, fill=skin, stroke=mix(skin, "#000000", 0.4), sw=1.2)]
    if eyes == "open":
        els += [ellipse(56, 58, 2.4, 3.2, fill=dark), ellipse(72, 58, 2.4, 3.2, fill=dark)]
    elif eyes == "closed":
        els += [path("M52 58 Q56 61 60 58 M68 58 Q72 61 76 58", stroke=dark, sw=1.8)]
    else:
        els += [path("M52 56 L60 58 M76 56 L68 58", stroke=dark, sw=2), ellipse(57, 60, 2, 2.4, fill=dark), ellipse(71, 60, 2, 2.4, fill=dark)]
    if mouth == "smile":
        els.append(path("M58 70 Q64 75 70 70", stroke=dark, sw=1.8))
    elif mouth == "line":
        els.append(path("M59 71 L69 71", stroke=dark, sw=1.8))
    else:
        els.append(ellipse(64, 71, 3, 2.4, fill=dark))
    if blush:
        els += [ellipse(51, 66, 4, 2.4, fill="#e8776f", op=0.45), ellipse(77, 66, 4, 2.4, fill="#e8776f", op=0.45)]
    return els


def hair_back(col):
    return ellipse(64, 54, 25, 27, fill=col)


# ---- people: one headwear each ---------------------------------------------

def hw_straw(doc, c):
    return [polygon([(14, 48), (64, 18), (114, 48), (64, 54)], fill=doc.lin([(0, "#f4dc95"), (1, "#b8923e")], 0, 0, 0, 1), stroke="#6f5a28", sw=1.4),
            path("M30 46 L64 22 L98 46", stroke="#8a6f2e", sw=1, op=0.7), path("M44 50 Q64 56 84 50", stroke=c, sw=3)]


def hw_scholar(doc, c):
    return [hair_back("#1c1410"), rect(44, 24, 40, 18, r=4, fill="#1c1c24"), rect(24, 34, 80, 6, r=3, fill="#1c1c24"), rect(58, 20, 12, 6, r=2, fill=pal("gold.main"))]


def hw_helm(doc, c):
    return [path("M38 52 Q38 24 64 22 Q90 24 90 52 Z", fill=doc.lin([(0, mix(c, "#ffffff", 0.3)), (1, c)], 0, 0, 0, 1), stroke="#2a1010", sw=1.3),
            path("M48 26 Q40 8 30 6 Q42 16 44 30 M80 26 Q88 8 98 6 Q86 16 84 30", fill=pal("gold.main"), stroke=pal("gold.dark"), sw=1),
            rect(36, 48, 56, 6, r=2, fill="#2a1010")]


def hw_flowers(doc, c):
    els = [hair_back("#3a2418")]
    for i in range(5):
        x = 42 + i * 11
        y = 36 - math.sin(i / 4 * math.pi) * 6
        for j in range(5):
            a = math.radians(j * 72)
            els.append(circle(x + math.cos(a) * 3.6, y + math.sin(a) * 3.6, 3.4, fill="#f7b6c8" if i % 2 else "#fff3f6", stroke="#b04a6a", sw=0.6))
        els.append(circle(x, y, 1.8, fill=pal("gold.main")))
    return els


def hw_topknot(doc, c):
    return [hair_back("#14100c"), path("M40 50 Q40 30 64 30 Q88 30 88 50 Q76 38 64 38 Q52 38 40 50 Z", fill="#14100c"),
            ellipse(64, 22, 9, 8, fill="#14100c"), rect(54, 26, 20, 4, r=2, fill=c)]


def hw_pins(doc, c):
    return [path("M38 60 Q34 28 64 28 Q94 28 90 60 Q92 90 84 98 L80 60 Q64 40 48 60 L44 98 Q36 90 38 60 Z", fill="#2b1a14"),
            ellipse(64, 28, 16, 9, fill="#2b1a14"),
            path("M44 22 L86 34 M46 34 L84 20", stroke=pal("gold.main"), sw=2), circle(86, 34, 3, fill=c), circle(84, 20, 3, fill=c)]


def hw_hood(doc, c):
    g = doc.lin([(0, mix(c, "#ffffff", 0.2)), (1, mix(c, "#000000", 0.3))], 0, 0, 0, 1)
    return [path("M30 92 Q26 30 64 24 Q102 30 98 92 L86 92 Q88 44 64 40 Q40 44 42 92 Z", fill=g, stroke=mix(c, "#000000", 0.5), sw=1.3)]


def hw_foxmask(doc, c):
    return [hair_back("#5a3a24"), path("M40 44 Q40 30 64 30 Q88 30 88 44 Q76 36 64 36 Q52 36 40 44 Z", fill="#5a3a24"),
            polygon([(80, 34), (84, 14), (94, 28), (104, 16), (104, 40), (92, 52), (80, 46)], fill="#fbf3e6", stroke="#8e2a26", sw=1.2),
            path("M86 38 L92 36 M96 36 L102 36", stroke="#8e2a26", sw=1.6)]


def hw_turban(doc, c):
    g = doc.lin([(0, "#ffffff"), (1, mix(c, "#ffffff", 0.3))], 0, 0, 0, 1)
    return [path("M38 50 Q34 20 64 18 Q94 20 90 50 Q64 40 38 50 Z", fill=g, stroke=mix(c, "#000000", 0.4), sw=1.3),
            path("M40 40 Q64 26 88 40 M42 30 Q64 40 86 30", stroke=mix(c, "#000000", 0.2), sw=1.2, op=0.6),
            polygon([(64, 26), (69, 33), (64, 40), (59, 33)], fill=c, stroke=pal("gold.dark"), sw=1), path("M66 24 Q74 8 82 10", stroke=pal("gold.light"), sw=2)]


def hw_crown(doc, c):
    return [hair_back("#3a2a18"), polygon([(42, 40), (42, 22), (50, 30), (57, 16), (64, 28), (71, 16), (78, 30), (86, 22), (86, 40)], fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 0, 1), stroke=pal("gold.dark"), sw=1.2),
            circle(64, 34, 3, fill=c), circle(50, 36, 2, fill=c), circle(78, 36, 2, fill=c)]


def hw_feather(doc, c):
    return [hair_back("#40281a"), path("M40 48 Q40 28 64 28 Q88 28 88 48 Q64 34 40 48 Z", fill="#40281a"),
            rect(40, 40, 48, 6, r=3, fill=c), path("M84 42 Q104 20 100 2 Q92 22 82 38 Z", fill="#f4ead3", stroke="#6f5a38", sw=1),
            path("M84 40 Q96 22 99 6", stroke="#6f5a38", sw=0.8)]


def hw_monk(doc, c):
    return [circle(54, 40, 1.6, fill="#8a6440"), circle(64, 37, 1.6, fill="#8a6440"), circle(74, 40, 1.6, fill="#8a6440"),
            path("M30 104 Q64 96 98 104", stroke=pal("gold.main"), sw=0)]


def hw_ronin(doc, c):
    return [hair_back("#1b1b1b"), path("M8 50 Q64 28 120 50 Q64 44 8 50 Z", fill="#3a2a1c", stroke="#1b120a", sw=1.2),
            path("M40 42 Q64 20 88 42 Z", fill="#4a3624", stroke="#1b120a", sw=1.2), path("M42 40 Q64 34 86 40", stroke=c, sw=2.5)]


def hw_veil(doc, c):
    return [hair_back("#2a1a10"), path("M34 96 Q28 30 64 26 Q100 30 94 96 Q86 60 64 44 Q42 60 34 96 Z", fill=mix(c, "#ffffff", 0.55), op=0.85),
            path("M44 36 Q64 24 84 36", stroke=pal("gold.main"), sw=3), polygon(star(64, 30, 5, 2, 4), fill=pal("gold.light"))]


def hw_scarf(doc, c):
    return [path("M38 56 Q36 28 64 26 Q92 28 90 56 Q88 42 64 40 Q40 42 38 56 Z", fill=c, stroke=mix(c, "#000000", 0.4), sw=1.2),
            path("M88 44 Q100 50 104 64 Q96 58 90 56 Z", fill=c), path("M42 38 Q64 32 86 38", stroke="#ffffff", sw=2, extra=' stroke-dasharray="3 4"')]


PEOPLE = [hw_straw, hw_scholar, hw_helm, hw_flowers, hw_topknot, hw_pins, hw_hood, hw_foxmask, hw_turban, hw_crown, hw_feather, hw_monk, hw_ronin, hw_veil, hw_scarf]
MOODS = [("open", "smile"), ("closed", "smile"), ("open", "line"), ("stern", "line"), ("open", "o")]


def person(i):
    doc = Svg(128, 128)
    bg, cloth, skin = BACKS[i % 10], CLOTH[(i * 3) % 10], SKINS[i % 6]
    doc.add(frame(doc, bg))
    hw = PEOPLE[i](doc, CLOTH[(i * 7 + 2) % 10])
    back = [e for e in hw[:1] if e.startswith("<ellipse")]
    doc.add(back)
    doc.add(shoulders(doc, cloth))
    eyes, mouth = MOODS[i % 5]
    doc.add(face(doc, skin, eyes, mouth))
    doc.add(hw[len(back):])
    return doc


# ---- animals ----------------------------------------------------------------

def ears(kind, col, inner, dark):
    if kind == "pointed":
        return [polygon([(38, 46), (34, 14), (58, 34)], fill=col, stroke=dark, sw=1.2), polygon([(90, 46), (94, 14), (70, 34)], fill=col, stroke=dark, sw=1.2),
                polygon([(41, 40), (38, 22), (52, 34)], fill=inner), polygon([(87, 40), (90, 22), (76, 34)], fill=inner)]
    if kind == "round":
        return [circle(40, 32, 12, fill=col, stroke=dark, sw=1.2), circle(88, 32, 12, fill=col, stroke=dark, sw=1.2), circle(40, 32, 6, fill=inner), circle(88, 32, 6, fill=inner)]
    if kind == "long":
        return [ellipse(50, 20, 8, 24, fill=col, stroke=dark, sw=1.2), ellipse(78, 20, 8, 24, fill=col, stroke=dark, sw=1.2), ellipse(50, 22, 4, 17, fill=inner), ellipse(78, 22, 4, 17, fill=inner)]
    if kind == "antler":
        return [path("M46 34 L36 10 M40 22 L28 18 M82 34 L92 10 M88 22 L100 18", stroke="#8a6440", sw=4),
                ellipse(34, 40, 10, 5, fill=col, stroke=dark, sw=1), ellipse(94, 40, 10, 5, fill=col, stroke=dark, sw=1)]
    if kind == "tufts":
        return [polygon([(36, 40), (30, 16), (52, 32)], fill=col, stroke=dark, sw=1.2), polygon([(92, 40), (98, 16), (76, 32)], fill=col, stroke=dark, sw=1.2)]
    if kind == "floppy":
        return [path("M40 34 Q22 40 28 72 Q40 60 46 42 Z", fill=mix(col, "#000000", 0.25), stroke=dark, sw=1.2), path("M88 34 Q106 40 100 72 Q88 60 82 42 Z", fill=mix(col, "#000000", 0.25), stroke=dark, sw=1.2)]
    return []


def animal_face(doc, kind, col, muzzle, dark, eyes="round"):
    g = doc.rad([(0, mix(col, "#ffffff", 0.25)), (1, col)], cy=0.35)
    els = [ellipse(64, 64, 30, 28, fill=g, stroke=dark, sw=1.4)]
    if muzzle:
        els.append(ellipse(64, 76, 14, 10, fill=muzzle))
    if eyes == "round":
        els += [circle(52, 60, 4, fill=dark), circle(76, 60, 4, fill=dark), circle(53, 59, 1.2, fill="#ffffff"), circle(77, 59, 1.2, fill="#ffffff")]
    elif eyes == "big":
        els += [circle(51, 60, 9, fill="#fff6d6", stroke=dark, sw=1.5), circle(77, 60, 9, fill="#fff6d6", stroke=dark, sw=1.5), circle(51, 60, 4.5, fill=dark), circle(77, 60, 4.5, fill=dark)]
    elif eyes == "slit":
        els += [ellipse(52, 60, 4, 5, fill="#e8c040", stroke=dark, sw=1), ellipse(76, 60, 4, 5, fill="#e8c040", stroke=dark, sw=1), ellipse(52, 60, 1.2, 4, fill=dark), ellipse(76, 60, 1.2, 4, fill=dark)]
    els.append(ellipse(64, 72, 4, 3, fill=dark))
    els.append(path("M64 75 L64 79 M58 81 Q64 84 70 81", stroke=dark, sw=1.4))
    return els


def a_cat(doc):
    return ears("pointed", "#e39a2b", "#f7c8b4", "#5a2e0c") + animal_face(doc, "cat", "#e39a2b", "#fbe6cc", "#3a1e08", "slit") + [
        path("M40 72 L24 68 M40 76 L24 78 M88 72 L104 68 M88 76 L104 78", stroke="#3a1e08", sw=1), path("M56 42 L58 50 M64 40 L64 49 M72 42 L70 50", stroke="#a86518", sw=2)]


def a_fox(doc):
    return ears("pointed", "#d95f2a", "#2a1408", "#4a1a08") + [polygon([(34, 56), (64, 40), (94, 56), (64, 96)], fill="#d95f2a", stroke="#4a1a08", sw=1.4),
            polygon([(40, 64), (64, 96), (88, 64), (64, 76)], fill="#fbf3e6"), circle(52, 60, 3.5, fill="#2a1408"), circle(76, 60, 3.5, fill="#2a1408"), circle(64, 92, 4, fill="#2a1408")]


def a_owl(doc):
    return ears("tufts", "#8a6440", None, "#3e2914") + [ellipse(64, 66, 32, 30, fill="#8a6440", stroke="#3e2914", sw=1.4),
            path("M64 44 Q50 40 40 56 Q44 76 64 70 Q84 76 88 56 Q78 40 64 44 Z", fill="#d8b888"),
            circle(51, 58, 10, fill="#fff6d6", stroke="#3e2914", sw=1.5), circle(77, 58, 10, fill="#fff6d6", stroke="#3e2914", sw=1.5),
            circle(51, 58, 5, fill="#1a0e06"), circle(77, 58, 5, fill="#1a0e06"), circle(52.5, 56.5, 1.6, fill="#ffffff"), circle(78.5, 56.5, 1.6, fill="#ffffff"),
            path("M46 82 q4 4 8 0 M60 86 q4 4 8 0 M74 82 q4 4 8 0", stroke="#3e2914", sw=1.4)] + [
        polygon([(60, 70), (68, 70), (64, 80)], fill="#e8b040", stroke="#3e2914", sw=1)]


def a_rabbit(doc):
    return ears("long", "#eee6dc", "#f2b8c4", "#6b5e52") + animal_face(doc, "rabbit", "#eee6dc", "#ffffff", "#4a3e34") + [rect(60, 80, 8, 6, r=1, fill="#ffffff", stroke="#4a3e34", sw=0.8)]


def a_tiger(doc):
    stripes = [path(f"M{x} {y} l{dx} {dy}", stroke="#2a1408", sw=3) for x, y, dx, dy in ((44, 46, 8, 8), (84, 46, -8, 8), (38, 62, 10, 2), (90, 62, -10, 2), (58, 40, 2, 8), (70, 40, -2, 8))]
    return ears("round", "#e8892a", "#fbe6cc", "#4a1a08") + animal_face(doc, "tiger", "#e8892a", "#fbf3e6", "#2a1408", "slit") + stripes


def a_panda(doc):
    return ears("round", "#1f1f24", "#1f1f24", "#0a0a0c") + [ellipse(64, 64, 30, 28, fill="#fbfaf6", stroke="#2a2a2e", sw=1.4),
            ellipse(52, 60, 8, 10, fill="#1f1f24"), ellipse(76, 60, 8, 10, fill="#1f1f24"), circle(52, 60, 2.6, fill="#ffffff"), circle(76, 60, 2.6, fill="#ffffff"),
            ellipse(64, 73, 5, 3.5, fill="#1f1f24"), path("M58 80 Q64 84 70 80", stroke="#1f1f24", sw=1.6)]


def a_deer(doc):
    return ears("antler", "#b07a48", None, "#4a2e14") + animal_face(doc, "deer", "#b07a48", "#f0dcc0", "#2a1808") + [circle(50, 80, 2, fill="#fbf3e6"), circle(80, 82, 2, fill="#fbf3e6"), circle(74, 44, 2, fill="#fbf3e6")]


def a_frog(doc):
    return [circle(46, 40, 12, fill="#5fa24b", stroke="#1d4a1a", sw=1.3), circle(82, 40, 12, fill="#5fa24b", stroke="#1d4a1a", sw=1.3),
            ellipse(64, 68, 34, 24, fill="#5fa24b", stroke="#1d4a1a", sw=1.4), circle(46, 40, 6, fill="#fff6c8"), circle(82, 40, 6, fill="#fff6c8"),
            circle(46, 40, 3, fill="#102a10"), circle(82, 40, 3, fill="#102a10"), path("M42 72 Q64 88 86 72", stroke="#1d4a1a", sw=2.2),
            ellipse(48, 72, 4, 2.5, fill="#e8776f", op=0.5), ellipse(80, 72, 4, 2.5, fill="#e8776f", op=0.5)]


def a_monkey(doc):
    return ears("round", "#8a5a3a", "#e8c0a0", "#3e2414") + [ellipse(64, 64, 30, 28, fill="#8a5a3a", stroke="#3e2414", sw=1.4),
            path("M40 66 Q40 44 54 48 Q64 42 74 48 Q88 44 88 66 Q88 90 64 90 Q40 90 40 66 Z", fill="#e8c0a0"),
            circle(54, 60, 3.5, fill="#2a1408"), circle(74, 60, 3.5, fill="#2a1408"), ellipse(64, 72, 3, 2, fill="#2a1408"), path("M56 80 Q64 86 72 80", stroke="#2a1408", sw=1.6)]


def a_bear(doc):
    return ears("round", "#6e4a2e", "#a87a54", "#2e1c0e") + animal_face(doc, "bear", "#6e4a2e", "#c8a07a", "#1e120a")


def a_boar(doc):
    return ears("tufts", "#5a4a42", None, "#231a16") + animal_face(doc, "boar", "#5a4a42", "#9a8478", "#231a16") + [
        path("M54 82 Q48 76 50 70 M74 82 Q80 76 78 70", stroke="#fbf3e6", sw=3), path("M48 40 L80 40", stroke="#231a16", sw=4)]


def a_turtle(doc):
    return [ellipse(64, 58, 22, 20, fill="#7aa870", stroke="#2e4a28", sw=1.4), circle(56, 54, 3.5, fill="#102010"), circle(72, 54, 3.5, fill="#102010"),
            path("M56 66 Q64 71 72 66", stroke="#102010", sw=1.6),
            path("M26 108 Q30 80 64 78 Q98 80 102 108 Z", fill="#5a8a3a", stroke="#2e4a28", sw=1.4),
            polygon(regular(64, 96, 10, 6), fill="#7aa850", stroke="#2e4a28", sw=1), polygon(regular(44, 100, 7, 6), fill="#7aa850", stroke="#2e4a28", sw=1), polygon(regular(84, 100, 7, 6), fill="#7aa850", stroke="#2e4a28", sw=1)]


def a_crane(doc):
    return [path("M52 112 Q50 80 60 60 Q66 48 60 36", stroke="#ffffff", sw=12), circle(62, 34, 13, fill="#ffffff", stroke="#5b6680", sw=1.2),
            circle(62, 24, 6, fill="#d23a2a"), polygon([(72, 32), (104, 40), (72, 38)], fill=pal("gold.main"), stroke="#5b3a10", sw=1), circle(66, 32, 2.2, fill="#101418"),
            path("M52 112 Q50 80 60 60", stroke="#101418", sw=4, op=0.9)]


def a_mouse(doc):
    return ears("round", "#a0a4ac", "#f2b8c4", "#3e424a") + [circle(28, 40, 0, fill="none")] + animal_face(doc, "mouse", "#a0a4ac", "#dfe2e8", "#20232a") + [
        path("M40 74 L22 70 M40 78 L22 80 M88 74 L106 70 M88 78 L106 80", stroke="#20232a", sw=1)]


def a_dog(doc):
    return ears("floppy", "#d0a060", None, "#4a2e0e") + animal_face(doc, "dog", "#d0a060", "#f4e2c4", "#2a1808") + [path("M60 82 Q64 92 68 82", fill="#e8776f", stroke="#2a1808", sw=1)]


ANIMALS = [a_cat, a_fox, a_owl, a_rabbit, a_tiger, a_panda, a_deer, a_frog, a_monkey, a_bear, a_boar, a_turtle, a_crane, a_mouse, a_dog]


def animal(i):
    doc = Svg(128, 128)
    doc.add(frame(doc, BACKS[(i * 3 + 1) % 10]))
    doc.add(ANIMALS[i](doc))
    return doc


# ---- seats, computer players, guest ---------------------------------------

def season_avatar(seat):
    s = pal(f"seats.{seat}")
    doc = Svg(128, 128)
    doc.add(frame(doc, s["main"], ring=s["dark"]))
    doc.add(circle(64, 64, 42, fill=s["dark"], op=0.9, stroke=pal("gold.main"), sw=1.5))
    doc.add(season_motif(doc, seat, 64, 64, 30, s["light"], s["dark"]))
    return doc


def ai_avatar(level):
    """Computer players wear masks; the harder, the fiercer, and one to three studs on the ring."""
    doc = Svg(128, 128)
    bg = ["#3f6a5a", "#4a4a7a", "#6e2a2a"][level]
    doc.add(frame(doc, bg))
    if level == 0:
        doc.add(ellipse(64, 64, 30, 34, fill=doc.rad([(0, "#f0d6a8"), (1, "#c49a62")], cy=0.35), stroke="#6f4a20", sw=1.5))
        doc.add(path("M50 60 Q54 56 58 60 M70 60 Q74 56 78 60", stroke="#3a2410", sw=2.4))
        doc.add(path("M50 74 Q64 86 78 74", stroke="#3a2410", sw=2.4))
        doc.add(ellipse(46, 70, 5, 3, fill="#e8776f", op=0.5))
        doc.add(ellipse(82, 70, 5, 3, fill="#e8776f", op=0.5))
        doc.add(path("M44 40 Q64 28 84 40", stroke="#6f4a20", sw=2))
    elif level == 1:
        doc.add(path("M34 46 Q34 28 64 28 Q94 28 94 46 L94 70 Q94 98 64 100 Q34 98 34 70 Z", fill=doc.lin([(0, "#f5ecd6"), (1, "#b8a888")], 0, 0, 0, 1), stroke="#3a3a5a", sw=1.5))
        doc.add(path("M44 58 L60 62 L44 66 Z M84 58 L68 62 L84 66 Z", fill="#1a1a2e"))
        doc.add(path("M52 84 L76 84", stroke="#1a1a2e", sw=3))
        doc.add(path("M64 36 L64 50", stroke="#b1242b", sw=3))
        doc.add(path("M40 76 Q46 80 44 88 M88 76 Q82 80 84 88", stroke="#263c8c", sw=2.4))
    else:
        doc.add(path("M40 44 L26 14 L54 36 Z M88 44 L102 14 L74 36 Z", fill=pal("gold.light"), stroke="#3a0c08", sw=1.4))
        doc.add(path("M32 48 Q32 30 64 30 Q96 30 96 48 L92 78 Q84 102 64 104 Q44 102 36 78 Z", fill=doc.lin([(0, "#e0523a"), (1, "#7a1a10")], 0, 0, 0, 1), stroke="#3a0c08", sw=1.6))
        doc.add(path("M42 54 L60 60 L44 66 Z M86 54 L68 60 L84 66 Z", fill="#ffe08a", stroke="#3a0c08", sw=1))
        doc.add(path("M44 80 Q64 72 84 80 L80 90 Q64 84 48 90 Z", fill="#fffaf0", stroke="#3a0c08", sw=1.2))
        doc.add(path("M50 80 L52 88 M58 78 L59 87 M70 78 L69 87 M78 80 L76 88", stroke="#3a0c08", sw=1))
        doc.add(path("M46 44 Q54 40 60 46 M82 44 Q74 40 68 46", stroke="#3a0c08", sw=2.4))
    for i in range(level + 1):
        a = math.radians(90 + (i - level / 2) * 16)
        doc.add(polygon(regular(64 + math.cos(a) * 59, 64 + math.sin(a) * 59, 5, 4), fill=pal("gold.light"), stroke=pal("gold.dark"), sw=1))
    return doc


def guest():
    doc = Svg(128, 128)
    doc.add(frame(doc, pal("ground.inkMid")))
    doc.add(circle(64, 52, 18, fill=pal("ground.mist"), op=0.8))
    doc.add(path("M30 108 Q34 78 64 76 Q94 78 98 108 Z", fill=pal("ground.mist"), op=0.8))
    return doc


def generate():
    out = {}
    choices = []
    for i in range(30):
        doc = person(i // 2) if i % 2 == 0 else animal(i // 2)
        choices.append(doc.save(f"Avatars/choice_{i:02d}.svg"))
    out["choices"] = choices
    out["seasons"] = [season_avatar(s).save(f"Avatars/season_{n}.svg") for s, n in enumerate(["spring", "summer", "autumn", "winter"])]
    out["ai"] = [ai_avatar(l).save(f"Avatars/computer_{n}.svg") for l, n in enumerate(["easy", "medium", "hard"])]
    out["guest"] = guest().save("Avatars/guest.svg")
    return out
