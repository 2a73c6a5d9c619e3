"""Runs every generator and writes assets/Sprites/manifest.json and the colour map."""

import json

import geometry
import tiles
from svg import ASSETS, SPRITES, pal


def build():
    t = tiles.generate()
    match = {}
    for suit in tiles.SUIT_FILES:
        match["base" + tiles.TABLE_SUFFIX[suit]] = t["faces"][suit]
        match["spirit" + tiles.TABLE_SUFFIX[suit]] = t["spiritFaces"][suit]
    match["normalSprite"] = t["body_normal"]
    match["hintSprite"] = t["body_hint"]
    match["backSprite"] = t["back"]
    match["backSpriteSpirit"] = t["backSpirit"]
    geo = geometry.as_dict()
    geo["shadows"] = t["shadows"]
    allfaces = [f for s in tiles.SUIT_FILES for f in t["faces"][s]]
    spiritfaces = [f for s in tiles.SUIT_FILES for f in t["spiritFaces"][s]]
    sheets = [
        {"name": "tiles", "title": "Tile faces at 32 and 64 px", "files": allfaces + [t["back"]], "under": t["body_normal"], "widths": [32, 64], "columns": 6},
        {"name": "tiles_large", "title": "Tile faces at 128 px", "files": allfaces + [t["back"]], "under": t["body_normal"], "widths": [128], "columns": 10},
        {"name": "tiles_spirit", "title": "Spirit-mode faces at 32 and 64 px", "files": spiritfaces + [t["backSpirit"]], "under": t["body_normal"], "widths": [32, 64], "columns": 6},
        {"name": "tile_states", "title": "Tile bodies, states and shadows", "files": [t["body_normal"], t["body_hint"], t["body_pressed"], t["body_confirm"], t["body_place"], t["select"], t["refuse"], t["strength_unavailable"], t["check"], t["consolidation_badge"]] + list(t["shadows"].values()), "widths": [32, 64, 128], "columns": 5},
    ]
    man = {"geometry": {"tile": geo}, "match": match, "menu": {}, "extra": {}, "castles": {}, "shadingColors": pal("shading"), "sheets": sheets}
    (SPRITES / "manifest.json").write_text(json.dumps(man, indent=1) + "\n")
