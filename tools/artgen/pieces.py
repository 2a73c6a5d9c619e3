"""Shrines and their drapes, shrine score plaques, digit fonts, countdown token
numbers and the dealer token."""

import math

from geometry import BOX_H, BOX_W, FACE_H, FACE_W, FACE_X, FACE_Y
from numerals import numeral, numeral_width
from svg import Svg, circle, ellipse, group, mix, pal, path, polygon, rect, regular, star

SEASONS = ["spring", "summer", "autumn", "winter"]


def season_motif(doc, seat, cx, cy, r, col, dark):
    """Small sign of a seat's season: blossom, sun, leaf, snowflake."""
    if seat == 0 and r >= 12:
        import emblems
        pink = pal("seats.0.accent")
        return emblems.blossom(doc, {"main": mix(pink, "#b0405e", 0.4), "light": pink, "dark": dark, "gold": pal("gold.main")}, cx, cy, r)
    if seat == 0:
        els = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            els.append(circle(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5, r * 0.48, fill=col, stroke=dark, sw=r * 0.1))
        return els + [circle(cx, cy, r * 0.3, fill=dark)]
    if seat == 1:
        return [polygon(star(cx, cy, r, r * 0.62, 10), fill=col, stroke=dark, sw=r * 0.1), circle(cx, cy, r * 0.5, fill=dark)]
    if seat == 2 and r >= 12:
        import emblems
        return emblems.maple(doc, {"main": col, "light": mix(col, "#ffffff", 0.4), "dark": dark}, cx, cy - r * 0.1, r)
    if seat == 2:
        pts = []
        for i in range(5):
            a = math.radians(-90 + (i - 2) * 45)
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
            b = math.radians(-90 + (i - 2) * 45 + 22.5)
            if i < 4:
                pts.append((cx + math.cos(b) * r * 0.45, cy + math.sin(b) * r * 0.45))
        pts += [(cx + r * 0.2, cy + r * 0.5), (cx, cy + r * 1.05), (cx - r * 0.2, cy + r * 0.5)]
        return [polygon(pts, fill=col, stroke=dark, sw=r * 0.1)]
    els = []
    for i in range(3):
        els.append(group([path(f"M0 {-r} L0 {r}", stroke=col, sw=r * 0.28),
                          path(f"M{-r * 0.35} {-r * 0.75} L0 {-r * 0.45} L{r * 0.35} {-r * 0.75} M{-r * 0.35} {r * 0.75} L0 {r * 0.45} L{r * 0.35} {r * 0.75}", stroke=col, sw=r * 0.18)],
                         f"translate({cx} {cy}) rotate({i * 60})"))
    return [circle(cx, cy, r * 1.05, fill=dark)] + els


# ---- shrine -----------------------------------------------------------------

ROOF_Y = 30


def roof(doc, col, dark, hi):
    g = doc.lin([(0, hi), (0.6, col), (1, dark)], 0, 0, 0, 1)
    gold = pal("gold.main")
    return [
        # Ridge ornament.
        polygon([(43, 6), (47, 14), (43, 18), (39, 14)], fill=gold, stroke=pal("gold.dark"), sw=0.8),
        rect(41.5, 14, 3, 8, fill=pal("gold.dark")),
        # Upper roof with upturned eaves.
        path(f"M4 {ROOF_Y + 8} Q14 {ROOF_Y + 2} 24 {ROOF_Y - 6} L62 {ROOF_Y - 6} Q72 {ROOF_Y + 2} 82 {ROOF_Y + 8} Q76 {ROOF_Y + 13} 70 {ROOF_Y + 12} L16 {ROOF_Y + 12} Q10 {ROOF_Y + 13} 4 {ROOF_Y + 8} Z",
             fill=g, stroke=dark, sw=1.3),
        path(f"M20 {ROOF_Y - 5} Q43 {ROOF_Y - 14} 66 {ROOF_Y - 5} L62 {ROOF_Y - 6} L24 {ROOF_Y - 6} Z", fill=dark),
        path(f"M24 {ROOF_Y - 6} Q43 {ROOF_Y - 12} 62 {ROOF_Y - 6}", stroke=gold, sw=1.4),
        path(f"M8 {ROOF_Y + 9} Q43 {ROOF_Y + 12} 78 {ROOF_Y + 9}", stroke=gold, sw=1.2),
        # Tile ribs on the roof.
        *[path(f"M{x} {ROOF_Y - 4} L{x + (x - 43) * 0.25:.2f} {ROOF_Y + 10}", stroke=dark, sw=0.9, op=0.6) for x in range(26, 62, 6)],
        # Beam under the eaves.
        rect(14, ROOF_Y + 12, 58, 5, r=1, fill=mix(dark, "#000000", 0.2)),
        rect(14, ROOF_Y + 12, 58, 1.4, fill=gold, op=0.8),
    ]


def shrine_body(doc, seat=None):
    """Pillars, platform and roof. Without a seat the roof is dark lacquer and the drapes carry the colour."""
    wood = pal("lacquer.red")
    wood_d = pal("lacquer.redDark")
    stone = doc.lin([(0, "#d9d2c3"), (1, "#8f8574")], 0, 0, 0, 1)
    if seat is None:
        col, dark, hi = pal("ground.inkMid"), pal("ground.inkDeep"), pal("ground.inkLight")
    else:
        s = pal(f"seats.{seat}")
        col, dark, hi = s["main"], s["dark"], s["light"]
    els = [
        ellipse(45, 101, 40, 7, fill=pal("ui.shadow"), op=0.35),
        # Platform of two steps.
        rect(9, 88, 70, 9, r=2, fill=stone, stroke="#5e5546", sw=1),
        rect(15, 83, 58, 7, r=1.5, fill=stone, stroke="#5e5546", sw=1),
        # Pillars.
        rect(17, 46, 8, 38, fill=doc.lin([(0, mix(wood, "#ffffff", 0.25)), (1, wood_d)], 0, 0, 1, 0), stroke=wood_d, sw=0.8),
        rect(61, 46, 8, 38, fill=doc.lin([(0, mix(wood, "#ffffff", 0.25)), (1, wood_d)], 0, 0, 1, 0), stroke=wood_d, sw=0.8),
        rect(16, 80, 10, 4, fill=pal("gold.mid")),
        rect(60, 80, 10, 4, fill=pal("gold.mid")),
    ]
    return els, roof(doc, col, dark, hi)


def drape(doc, part, seat, floor=1, spirit=False):
    """One drape of a shrine in a seat's colour. Front drapes carry the season sign and one to three gold bands (the floor)."""
    s = pal(f"seats.{seat}")
    col, dark, light = s["main"], s["dark"], s["light"]
    if spirit:
        col, dark, light = mix(col, pal("spirit.violet"), 0.45), pal("spirit.deep"), mix(light, pal("spirit.glow"), 0.6)
    g = doc.lin([(0, light), (0.35, col), (1, dark)], 0, 0, 1, 0)
    els = []
    if part == "back1":
        # The rear wall cloth, seen between the pillars.
        els.append(rect(24, 47, 38, 37, fill=mix(dark, "#000000", 0.35)))
        for x in range(27, 62, 6):
            els.append(path(f"M{x} 47 L{x} 84", stroke=dark, sw=1.6, op=0.8))
    elif part == "back":
        # Side curtains tied back to the pillars.
        for sx, x0 in ((1, 25), (-1, 61)):
            x1 = x0 + sx * 13
            els.append(path(f"M{x0} 47 L{x1} 47 Q{x0 + sx * 6} 62 {x0 + sx * 2} 80 L{x0} 80 Z", fill=g, stroke=dark, sw=0.9))
            # One tie per floor, like the bands of the front banner.
            for i in range(floor):
                els.append(rect(min(x0, x0 + sx * 5) - 0.5, 58 + i * 5, 5.5, 2.6, r=1, fill=pal("gold.main")))
        els.append(path("M24 47 Q43 54 62 47", stroke=dark, sw=1.2))
    else:
        # Front banner, longer on higher floors.
        length = [22, 29, 36][floor - 1]
        top = 46
        els.append(path(f"M35 {top} L51 {top} L51 {top + length} L43 {top + length + 6} L35 {top + length} Z", fill=g, stroke=dark, sw=1.1))
        els.append(season_motif(doc, seat, 43, top + 8, 5, light if not spirit else pal("spirit.glow"), dark))
        for i in range(floor):
            y = top + 17 + i * 6.5
            els.append(rect(35, y, 16, 2.6, fill=pal("gold.light") if not spirit else pal("spirit.glow"), stroke=pal("gold.dark"), sw=0.5))
        els.append(path(f"M43 {top + length + 6} L43 {top + length + 11}", stroke=pal("gold.main"), sw=1.6))
        els.append(circle(43, top + length + 12.5, 2, fill=pal("gold.main")))
    return els


def shrine_picture(seat=None):
    doc = Svg(BOX_W, BOX_H)
    body, roof_els = shrine_body(doc, seat)
    doc.add(body)
    if seat is not None:
        doc.add(drape(doc, "back1", seat), drape(doc, "back", seat))
    doc.add(roof_els)
    if seat is not None:
        doc.add(drape(doc, "front", seat, 1))
    return doc


def drape_file(part, seat, floor=1, spirit=False):
    doc = Svg(BOX_W, BOX_H)
    doc.add(drape(doc, part, seat, floor, spirit))
    return doc


def shrine_score(score):
    """Plaque under a shrine: an empty ring, one or two gold studs."""
    doc = Svg(48, 48)
    doc.add(circle(24, 25, 21, fill=pal("ui.shadow"), op=0.35))
    doc.add(circle(24, 23, 20, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(24, 23, 16, fill=pal("ground.ink"), stroke=pal("gold.light"), sw=1))
    if score == 0:
        doc.add(circle(24, 23, 6, stroke=pal("gold.main"), sw=2.2))
    for i in range(score):
        x = 24 + (i - (score - 1) / 2) * 12
        doc.add(polygon(regular(x, 23, 6, 4), fill=pal("gold.light"), stroke=pal("gold.dark"), sw=0.8))
    return doc


# ---- digits -------------------------------------------------------------

FONTS = {
    # name: fill, outline, outline width, shadow
    "score": ("#fffaf0", "#1a0f08", 10, True),
    "shrine": ("#f6dd97", "#2a1b08", 9, True),
    "menu": ("#f5ecd6", "#0b1524", 8, False),
    "ink": ("#2a1b12", None, 0, False),
}


def digit(ch, font):
    fill, outline, ow, shadow = FONTS[font]
    doc = Svg(72, 112)
    if shadow:
        doc.add(numeral(ch, 6 + 2, 6 + 3, 100, fill="#000000", outline="#000000", ow=ow, op=0.35))
    if font == "shrine":
        g = doc.lin([(0, "#fff4c8"), (0.5, fill), (1, pal("gold.mid"))], 0, 0, 0, 1)
        doc.add(numeral(ch, 6, 6, 100, fill=g, outline=outline, ow=ow))
    else:
        doc.add(numeral(ch, 6, 6, 100, fill=fill, outline=outline, ow=ow))
    return doc


def token_number(n):
    """Remaining countdown tokens: a numeral on a dark lacquer disc ringed in gold."""
    doc = Svg(64, 64)
    doc.add(circle(32, 34, 29, fill=pal("ui.shadow"), op=0.4))
    doc.add(circle(32, 32, 29, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(32, 32, 25, fill=doc.rad([(0, pal("lacquer.red")), (1, pal("lacquer.redDark"))], cx=0.4, cy=0.35)))
    for i in range(12):
        a = math.radians(i * 30)
        doc.add(circle(32 + math.cos(a) * 21.5, 32 + math.sin(a) * 21.5, 1.1, fill=pal("gold.main"), op=0.8))
    doc.add(numeral(str(n), 32, 17, 30, fill=pal("gold.light"), outline="#2a0c08", ow=3, anchor="center"))
    return doc


def dealer():
    """The starting seat's token: a gold fan over a lacquer disc."""
    doc = Svg(64, 64)
    doc.add(circle(32, 34, 29, fill=pal("ui.shadow"), op=0.4))
    doc.add(circle(32, 32, 29, fill=doc.lin([(0, pal("gold.light")), (1, pal("gold.dark"))], 0, 0, 1, 1)))
    doc.add(circle(32, 32, 25, fill=doc.rad([(0, pal("ground.inkLight")), (1, pal("ground.inkDeep"))], cx=0.4, cy=0.35)))
    # Folding fan, ribs spread.
    for i in range(9):
        a = -160 + i * 17.5
        doc.add(group([path("M0 0 L-3.4 -19 Q0 -21 3.4 -19 Z", fill=pal("ivory.face") if i % 2 else pal("gold.light"), stroke=pal("gold.dark"), sw=0.6)],
                      f"translate(32 42) rotate({a + 90})"))
    doc.add(path("M13 36 Q32 14 51 36", stroke=pal("lacquer.red"), sw=2.2))
    doc.add(circle(32, 42, 3.2, fill=pal("lacquer.red"), stroke=pal("gold.dark"), sw=0.8))
    doc.add(polygon(star(32, 52, 4.5, 1.8, 4), fill=pal("gold.light")))
    return doc


def generate():
    out = {}
    out["shrine"] = shrine_picture().save("Shrines/shrine.svg")
    out["shrineSeats"] = [shrine_picture(s).save(f"Shrines/shrine_{SEASONS[s]}.svg") for s in range(4)]
    out["drapeFronts"] = [[drape_file("front", s, fl).save(f"Drapes/front_{fl}_{SEASONS[s]}.svg") for s in range(4)] for fl in (1, 2, 3)]
    out["drapeBacks"] = [[drape_file("back", s, fl).save(f"Drapes/back_{fl}_{SEASONS[s]}.svg") for s in range(4)] for fl in (1, 2, 3)]
    out["drapeFrontsSpirits"] = [drape_file("front", s, 1, True).save(f"Drapes/front_spirit_{SEASONS[s]}.svg") for s in range(4)]
    out["drapeBacksSpirits"] = [drape_file("back", s, 1, True).save(f"Drapes/back_spirit_{SEASONS[s]}.svg") for s in range(4)]
    out["drapeBacks1"] = [drape_file("back1", s).save(f"Drapes/back1_{SEASONS[s]}.svg") for s in range(4)]
    out["shrineScores"] = [shrine_score(i).save(f"Shrines/score_{i}.svg") for i in range(3)]
    for font in ("score", "shrine", "menu", "ink"):
        out["digits_" + font] = [digit(str(d), font).save(f"Digits/{font}_{d}.svg") for d in range(10)]
    mdoc = Svg(72, 112)
    mdoc.add(numeral("-", 6, 6, 100, fill="#fffaf0", outline="#1a0f08", ow=10))
    out["minus"] = mdoc.save("Digits/minus.svg")
    out["tokenScoreNumbers"] = [token_number(n).save(f"Tokens/number_{n}.svg") for n in range(10)]
    out["dealer"] = dealer().save("Tokens/dealer.svg")
    return out
