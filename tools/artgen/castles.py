"""Castle pictures from the layout grids: the plinth under the stacks, a small
three-floor picture for menus, a top-down icon, and the slot geometry that a
castle view needs to place its tiles over the plinth."""

import json
import math

import geometry as G
from svg import ASSETS, SPRITES, Svg, circle, convex_hull as hull, group, mix, pal, path, polygon, rect, smooth_d, star
import scenery

NAMES = ["TheFourSeasons", "AThousandTowers", "TheBarracks", "ThePillarsOfCreations", "TheFortress", "TheBlockHouse",
         "ParadeGround", "TheKeep", "TheDragonHead", "MonasteryOfTheAbyss", "TheGatesOfDestiny", "TheForbiddenCity",
         "BaseLayout2P", "BaseLayout3P", "BaseLayout4P"]
MARGIN = 64


def load(layout_id):
    p = ASSETS / "LayoutSO" / f"Layout_{layout_id}.json"
    if not p.exists():
        return None
    data = json.loads(p.read_text())
    return data["boardLayout"]


def canvas(grid):
    X, Y = len(grid), len(grid[0])
    w = 2 * MARGIN + (X - 1) * G.PITCH_X + G.BOX_W
    h = 2 * MARGIN + (Y - 1) * G.PITCH_Y + G.BOX_H
    return X, Y, w, h


def slot(x, y, z=0):
    return (MARGIN + x * G.PITCH_X + z * G.FLOOR_DX, MARGIN + y * G.PITCH_Y + z * G.FLOOR_DY)


def footprint(grid):
    return [(x, y) for x in range(len(grid)) for y in range(len(grid[0])) if grid[x][y] > 0]


def hull_outline(points, grow, steps=10):
    """Hull of the points grown by a radius: arcs around each corner, sampled."""
    h = hull(points)
    out = []
    n = len(h)
    for i in range(n):
        p0, p1, p2 = h[i - 1], h[i], h[(i + 1) % n]
        a0 = math.atan2(p1[1] - p0[1], p1[0] - p0[0]) - math.pi / 2
        a1 = math.atan2(p2[1] - p1[1], p2[0] - p1[0]) - math.pi / 2
        while a1 < a0:
            a1 += 2 * math.pi
        for k in range(steps + 1):
            a = a0 + (a1 - a0) * k / steps
            out.append((p1[0] + math.cos(a) * grow, p1[1] + math.sin(a) * grow))
    # Cut-paper edge: resample the hull evenly and let the rim wander a little.
    even = []
    total = 0.0
    for i in range(len(out)):
        a, b = out[i], out[(i + 1) % len(out)]
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        steps = max(1, int(seg / 14))
        for k in range(steps):
            t = k / steps
            even.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, total + seg * t))
        total += seg
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    wobbly = []
    for x, y, s in even[::2]:
        dx, dy = x - cx, y - cy
        L = math.hypot(dx, dy) or 1
        w = 9 * math.sin(s / 37.0) + 5 * math.sin(s / 13.0 + 1.3)
        wobbly.append((x + dx / L * w, y + dy / L * w))
    return wobbly


def plinth_els(doc, grid, seed, colours=None):
    """A paper hill that follows the footprint, and a stone terrace with one recessed slot per stack."""
    X, Y, w, h = canvas(grid)
    cells = footprint(grid)
    fx, fy = G.FACE_X, G.FACE_Y
    els = []
    colours = colours or {}
    hill = colours.get("hill", pal("ground.teal"))
    hill_d = colours.get("hillDark", pal("ground.tealDeep"))
    # Hill: a union of soft discs around every stack, with its cut edge below.
    discs = []
    for x, y in cells:
        sx, sy = slot(x, y)
        cx, cy = sx + fx + G.FACE_W / 2 + 6, sy + fy + G.FACE_H / 2 + 14
        discs.append((cx, cy))
    # The hill is the smoothed hull of the stacks, grown outwards; a second, lighter layer sits on it.
    for grow, col, dy in ((86, mix(hill_d, "#000000", 0.35), 14), (84, hill_d, 0), (64, hill, -6)):
        outline = hull_outline(discs, grow)
        els.append(path(smooth_d([(x, y + dy) for x, y in outline]), fill=col))
    els.append(path(smooth_d([(x, y - 6) for x, y in hull_outline(discs, 64)]), stroke=pal("gold.main"), sw=1.4, op=0.5))
    # Terrace: one slab per stack, grown a little so neighbours merge.
    stone = colours.get("stone", pal("ground.inkMid"))
    stone_side = colours.get("stoneSide", pal("ground.inkDeep"))
    grow = 9
    for x, y in cells:
        sx, sy = slot(x, y)
        els.append(rect(sx + fx - grow + 6, sy + fy - grow + 12, G.PITCH_X + 2 * grow, G.PITCH_Y + 2 * grow, r=16, fill=stone_side))
    gs = doc.lin([(0, colours.get("stoneLight", pal("ground.inkLight"))), (1, stone)], 0, 0, 1, 1)
    for x, y in cells:
        sx, sy = slot(x, y)
        els.append(rect(sx + fx - grow, sy + fy - grow, G.PITCH_X + 2 * grow, G.PITCH_Y + 2 * grow, r=16, fill=gs))
    # Recessed slots, with a gold lozenge where the stack stands, seen once its tiles are taken.
    for x, y in cells:
        sx, sy = slot(x, y)
        els.append(rect(sx + fx + 1, sy + fy + 1, G.FACE_W - 2, G.FACE_H - 2, r=G.FACE_R, fill=pal("ground.inkDeep"), op=0.55))
        els.append(rect(sx + fx + 5, sy + fy + 5, G.FACE_W - 10, G.FACE_H - 10, r=G.FACE_R - 3, stroke=pal("gold.main"), sw=1.2, op=0.45))
        cx, cy = sx + fx + G.FACE_W / 2, sy + fy + G.FACE_H / 2
        els.append(polygon([(cx, cy - 9), (cx + 6, cy), (cx, cy + 9), (cx - 6, cy)], fill=pal("gold.main"), op=0.5))
    return els


def ornaments(doc, grid, layout_id):
    """Signs laid into the hill where a layout leaves a wide gap: the four seasons meet at the heart of their castle."""
    X, Y, w, h = canvas(grid)
    els = []
    if layout_id == 0:
        from pieces import season_motif
        cx = MARGIN + (X - 1) * G.PITCH_X / 2 + G.FACE_X + G.FACE_W / 2
        cy = MARGIN + (Y - 1) * G.PITCH_Y / 2 + G.FACE_Y + G.FACE_H / 2
        els.append(circle(cx, cy, 44, fill=pal("ground.tealDeep"), stroke=pal("gold.main"), sw=2))
        for i, (dx, dy) in enumerate(((-1, -1), (1, -1), (1, 1), (-1, 1))):
            s = pal(f"seats.{i}")
            els.append(circle(cx + dx * 20, cy + dy * 20, 17, fill=s["dark"], stroke=pal("gold.main"), sw=1.2))
            els.append(season_motif(doc, i, cx + dx * 20, cy + dy * 20, 11, s["light"], s["dark"]))
    return els


def plinth(grid, seed):
    X, Y, w, h = canvas(grid)
    doc = Svg(w, h)
    doc.add(plinth_els(doc, grid, seed))
    doc.add(ornaments(doc, grid, seed))
    return doc


def block(doc, x, y, top_fill):
    """A blank tile drawn small, for the menu pictures of a castle."""
    iv = pal("ivory")
    return [rect(x + G.FACE_X + G.SIDE_DX, y + G.FACE_Y + G.SIDE_DY, G.FACE_W, G.FACE_H, r=G.FACE_R, fill=pal("lacquer.backDark")),
            rect(x + G.FACE_X + G.SIDE_DX * 0.5, y + G.FACE_Y + G.SIDE_DY * 0.5, G.FACE_W, G.FACE_H, r=G.FACE_R, fill=iv["side"]),
            rect(x + G.FACE_X, y + G.FACE_Y, G.FACE_W, G.FACE_H, r=G.FACE_R, fill=top_fill, stroke=iv["edge"], sw=1.5),
            rect(x + G.FACE_X + 8, y + G.FACE_Y + 8, G.FACE_W - 16, G.FACE_H - 16, r=G.FACE_R - 4, stroke=pal("gold.main"), sw=3, op=0.6)]


def picture(grid, seed):
    """The whole castle, three floors of blank tiles on its plinth, under a dusk sky."""
    X, Y, w, h = canvas(grid)
    pad = 40
    doc = Svg(w + 2 * pad, h + 2 * pad, (-pad, -pad, w + 2 * pad, h + 2 * pad))
    doc.add(rect(-pad, -pad, w + 2 * pad, h + 2 * pad, r=40, fill=doc.lin([(0, pal("ground.inkDeep")), (1, pal("ground.duskViolet"))], 0, 0, 0, 1)))
    doc.add(scenery.stars(w, h * 0.4, 20, seed))
    doc.add(plinth_els(doc, grid, seed))
    doc.add(ornaments(doc, grid, seed))
    # Lower floors darker, as the match shades them, so the three floors read at once.
    sh = pal("shading")
    tops = [doc.lin([(0, mix(pal("ivory.face"), sh[2], 0.6)), (1, mix(pal("ivory.faceLow"), sh[2], 0.75))], 0, 0, 1, 1),
            doc.lin([(0, mix(pal("ivory.highlight"), sh[1], 0.5)), (1, mix(pal("ivory.face"), sh[1], 0.6))], 0, 0, 1, 1),
            doc.lin([(0, "#ffffff"), (1, pal("ivory.highlight"))], 0, 0, 1, 1)]
    for z in range(3):
        for y in range(Y):
            for x in range(X):
                if grid[x][y] > z:
                    sx, sy = slot(x, y, z)
                    doc.add(block(doc, sx, sy, tops[z]))
    return doc


def icon(grid):
    """Top-down map of the castle: one square per stack, nested once per floor."""
    X, Y = len(grid), len(grid[0])
    cell = 10
    size = 140
    doc = Svg(size, size)
    doc.add(rect(2, 2, size - 4, size - 4, r=22, fill=doc.lin([(0, pal("ground.inkMid")), (1, pal("ground.inkDeep"))], 0, 0, 0, 1), stroke=pal("gold.main"), sw=3))
    cw = min((size - 24) / X, (size - 24) / Y)
    ox = (size - cw * X) / 2
    oy = (size - cw * Y) / 2
    cols = [pal("ground.tealMid"), pal("ivory.side"), pal("ivory.highlight")]
    for x in range(X):
        for y in range(Y):
            hgt = grid[x][y]
            px, py = ox + x * cw, oy + y * cw
            for z in range(hgt):
                inset = 0.6 + z * cw * 0.17
                doc.add(rect(px + inset, py + inset, cw - 2 * inset, cw - 2 * inset, r=cw * 0.16, fill=cols[z], stroke=pal("ground.inkDeep"), sw=0.6))
    _ = cell
    return doc


# The player's own board: 24 stacks in a diamond, rows of 2, 4, 6, 6, 4 and 2.
PLAYER_BOARD = [[1 if abs(2.5 - x) + abs(2.5 - y) <= 3 else 0 for y in range(6)] for x in range(6)]


def player_board(seat):
    """Each seat's board: its season's paper hill under a dark tray with 24 recessed places."""
    s = pal(f"seats.{seat}")
    X, Y, w, h = canvas(PLAYER_BOARD)
    doc = Svg(w, h)
    doc.add(plinth_els(doc, PLAYER_BOARD, 100 + seat, {"hill": mix(s["main"], pal("ground.inkDeep"), 0.35), "hillDark": mix(s["dark"], pal("ground.inkDeep"), 0.4),
                                                        "stone": pal("ground.inkMid"), "stoneSide": pal("ground.inkDeep"), "stoneLight": mix(pal("ground.inkLight"), s["main"], 0.25)}))
    from pieces import season_motif
    for cx, cy in ((MARGIN * 0.75, MARGIN * 0.75), (w - MARGIN * 0.75, h - MARGIN * 0.75)):
        doc.add(circle(cx, cy, 22, fill=s["dark"], stroke=pal("gold.main"), sw=1.6))
        doc.add(season_motif(doc, seat, cx, cy, 14, s["light"], s["dark"]))
    return doc


def generate():
    out = {"plinths": [], "pictures": [], "icons": [], "castles": {}}
    X, Y, w, h = canvas(PLAYER_BOARD)
    out["playerBoards"] = [player_board(s).save(f"PlayerBoards/board_{n}.svg") for s, n in enumerate(["spring", "summer", "autumn", "winter"])]
    slots = [{"x": x, "y": y, "left": slot(x, y)[0], "top": slot(x, y)[1]} for x in range(6) for y in range(6) if PLAYER_BOARD[x][y]]
    (SPRITES / "PlayerBoards").mkdir(parents=True, exist_ok=True)
    (SPRITES / "PlayerBoards" / "board.json").write_text(json.dumps({"grid": [6, 6], "size": [w, h], "slotOrigin": [MARGIN, MARGIN], "pitch": [G.PITCH_X, G.PITCH_Y],
                                                                    "floorOffset": [G.FLOOR_DX, G.FLOOR_DY], "tileBox": [G.BOX_W, G.BOX_H], "slots": slots}, indent=1) + "\n")
    for lid, name in enumerate(NAMES):
        grid = load(lid)
        if grid is None:
            out["plinths"].append(None)
            continue
        X, Y, w, h = canvas(grid)
        out["plinths"].append(plinth(grid, lid).save(f"Castles/{name}_plinth.svg"))
        out["pictures"].append(picture(grid, lid).save(f"Castles/{name}.svg"))
        out["icons"].append(icon(grid).save(f"Castles/{name}_icon.svg"))
        slots = [{"x": x, "y": y, "height": grid[x][y], "left": slot(x, y)[0], "top": slot(x, y)[1]} for x in range(X) for y in range(Y) if grid[x][y] > 0]
        info = {"name": name, "layoutId": lid, "grid": [X, Y], "size": [w, h], "plinth": out["plinths"][-1], "plinthRect": [0, 0, w, h],
                "slotOrigin": [MARGIN, MARGIN], "pitch": [G.PITCH_X, G.PITCH_Y], "floorOffset": [G.FLOOR_DX, G.FLOOR_DY],
                "tileBox": [G.BOX_W, G.BOX_H], "slots": slots}
        (SPRITES / "Castles").mkdir(parents=True, exist_ok=True)
        (SPRITES / "Castles" / f"{name}.json").write_text(json.dumps(info, indent=1) + "\n")
        out["castles"][str(lid)] = {k: info[k] for k in ("name", "size", "plinth", "plinthRect", "slotOrigin")} | {"slots": f"Sprites/Castles/{name}.json"}
    return out
