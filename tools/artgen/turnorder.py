#!/usr/bin/env python3
"""The turn order's own pieces: the dragon's point badge, the notice balloon, the turn banner, the
last-round mark and a set's emblem; and the match table's ambient motes and drifting clouds.

Usage: tools/artgen/turnorder.py      (also run by generate.py)
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from svg import Svg, circle, ellipse, group, mix, pal, path, polygon, rect, star  # noqa: E402
import scenery  # noqa: E402


def vp_badge():
    """The dragon's point badge: a pearl in a gold claw ring. Drawn pale so a tint gives it the
    dragon's own colour while the highlights stay light."""
    doc = Svg(96, 96)
    doc.add(circle(48, 51, 44, fill=pal("ui.shadow"), op=0.35))
    doc.add(circle(48, 48, 44, fill=doc.lin([(0, "#ffffff"), (1, "#b9b9b9")], 0, 0, 1, 1)))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = 48 + math.cos(a) * 40, 48 + math.sin(a) * 40
        doc.add(polygon([(x + math.cos(a) * 7, y + math.sin(a) * 7), (x + math.cos(a + 1.7) * 5, y + math.sin(a + 1.7) * 5),
                         (x + math.cos(a - 1.7) * 5, y + math.sin(a - 1.7) * 5)], fill="#8f8f8f"))
    doc.add(circle(48, 48, 36, fill=doc.rad([(0, "#ffffff"), (0.55, "#e9e9e9"), (1, "#9d9d9d")], cx=0.38, cy=0.32)))
    doc.add(ellipse(38, 32, 13, 7, fill="#ffffff", op=0.7))
    return doc


def balloon():
    """A paper notice over an avatar: ivory, ringed in a thin gold line, its tail pointing up at
    the avatar it tells about."""
    doc = Svg(200, 150)
    body = ("M30 36 L84 36 L100 8 L116 36 L170 36 Q192 36 192 58 L192 120 Q192 142 170 142 L30 142 "
            "Q8 142 8 120 L8 58 Q8 36 30 36 Z")
    doc.add(group([path(body, fill=pal("ui.shadow"))], "translate(0 4)", op=0.35))
    doc.add(path(body, fill=doc.lin([(0, pal("ivory.highlight")), (1, pal("ivory.faceLow"))], 0, 0, 0, 1),
                 stroke=pal("gold.mid"), sw=3))
    doc.add(path("M22 48 L178 48", stroke=pal("gold.main"), sw=1.2, op=0.6))
    doc.add(path("M22 130 L178 130", stroke=pal("gold.main"), sw=1.2, op=0.6))
    return doc


def banner():
    """The banner of a person's turn: an ink-blue lacquer ribbon with folded ends and gold lines."""
    w, h = 900, 220
    doc = Svg(w, h)
    ink = doc.lin([(0, pal("ground.inkLight")), (0.5, pal("ground.ink")), (1, pal("ground.inkDeep"))], 0, 0, 0, 1)
    fold = mix(pal("ground.inkDeep"), "#000000", 0.3)
    # The folded tails behind the ribbon's ends.
    doc.add(polygon([(0, 60), (120, 60), (120, 200), (0, 200), (40, 130)], fill=pal("ground.inkMid")))
    doc.add(polygon([(w, 60), (w - 120, 60), (w - 120, 200), (w, 200), (w - 40, 130)], fill=pal("ground.inkMid")))
    doc.add(polygon([(90, 170), (120, 200), (120, 170)], fill=fold))
    doc.add(polygon([(w - 90, 170), (w - 120, 200), (w - 120, 170)], fill=fold))
    doc.add(group([rect(90, 26, w - 180, 144, r=10, fill=pal("ui.shadow"))], "translate(0 6)", op=0.4))
    doc.add(rect(90, 20, w - 180, 150, r=10, fill=ink, stroke=pal("gold.main"), sw=4))
    doc.add(rect(104, 34, w - 208, 122, r=6, stroke=pal("gold.light"), sw=1.5, op=0.7))
    for x in (140, w - 140):
        doc.add(polygon(star(x, 95, 16, 6, 4), fill=pal("gold.light")))
    return doc


def last_round():
    """The mark of a seat that has passed in the last round: a small gold bell."""
    doc = Svg(64, 64)
    doc.add(circle(32, 34, 29, fill=pal("ui.shadow"), op=0.4))
    doc.add(circle(32, 32, 29, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(32, 32, 25, fill=doc.rad([(0, pal("lacquer.red")), (1, pal("lacquer.redDark"))], cx=0.4, cy=0.35)))
    doc.add(path("M20 42 Q22 20 32 18 Q42 20 44 42 Z", fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.mid"))], 0, 0, 1, 0),
                 stroke=pal("gold.dark"), sw=1.2))
    doc.add(rect(17, 41, 30, 4, r=2, fill=pal("gold.main"), stroke=pal("gold.dark"), sw=0.8))
    doc.add(circle(32, 48, 3.2, fill=pal("gold.light"), stroke=pal("gold.dark"), sw=0.8))
    doc.add(circle(32, 16, 2.6, fill=pal("gold.main")))
    return doc


def set_emblem():
    """A set made: four face-down tiles side by side, a gold star over them."""
    doc = Svg(80, 80)
    back = doc.lin([(0, pal("lacquer.backLight")), (1, pal("lacquer.backDark"))], 0, 0, 1, 1)
    for i in range(4):
        doc.add(rect(4 + i * 18, 34, 17, 40, r=3, fill=back, stroke=pal("gold.main"), sw=1.5))
        doc.add(polygon(star(12.5 + i * 18, 54, 4, 1.6, 4), fill=pal("gold.light"), op=0.8))
    doc.add(polygon(star(40, 18, 14, 6, 5), fill=pal("gold.light"), stroke=pal("gold.dark"), sw=1))
    return doc


def mote():
    """A drifting firefly of the dusk: a warm point in a soft halo."""
    doc = Svg(40, 40)
    doc.add(circle(20, 20, 20, fill=doc.rad([(0, pal("gold.light"), 0.55), (0.45, pal("gold.main"), 0.18), (1, pal("gold.main"), 0)])))
    doc.add(circle(20, 20, 3.2, fill="#fffbe8"))
    return doc


def wisp(seed):
    """A long paper cloud that drifts across the table's sky."""
    doc = Svg(260, 70)
    col = mix(pal("ground.mist"), pal("ground.inkLight"), 0.55 + 0.1 * seed)
    doc.add(scenery.cloud(doc, 80, 42, 1.3, col))
    doc.add(scenery.cloud(doc, 180, 48, 0.9 + 0.1 * seed, mix(col, pal("ground.ink"), 0.2)))
    return doc


def generate():
    out = {
        "vpBadge": vp_badge().save("TurnOrder/vp_badge.svg"),
        "balloon": balloon().save("TurnOrder/balloon.svg"),
        "banner": banner().save("TurnOrder/banner.svg"),
        "lastRound": last_round().save("TurnOrder/last_round.svg"),
        "setEmblem": set_emblem().save("TurnOrder/set.svg"),
        "mote": mote().save("Ambience/mote.svg"),
        "wisps": [wisp(i).save(f"Ambience/wisp_{i}.svg") for i in range(2)],
    }
    return out


if __name__ == "__main__":
    generate()
