"""Runs every generator and writes assets/Sprites/manifest.json and the colour map."""

import json

import geometry
import pieces
import spirits
import dragons
import castles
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
    pc = pieces.generate()
    for key in ("drapeFronts", "drapeBacks", "drapeFrontsSpirits", "drapeBacksSpirits", "drapeBacks1", "shrineScores", "tokenScoreNumbers"):
        match[key] = pc[key]
    match["vpSpritesFont"] = pc["digits_score"]
    match["shrineSpriteFont"] = pc["digits_shrine"]
    sp = spirits.generate()
    match["spiritSprites"] = sp["pictures"]
    match["spiritIcons"] = sp["icons"]
    match["spiritButtIconSprites"] = sp["buttons"]
    match["avatarSpiritSprites"] = sp["badges"]
    dr = dragons.generate()
    match["dragonSprites"] = dr["pictures"]
    match["dragonTileSprites"] = dr["tiles"]
    match["dragonIcons"] = dr["icons"]
    cs = castles.generate()
    match["layoutIcons"] = cs["icons"]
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
    sheets += [
        {"name": "shrines", "title": "Shrines, drapes (floor 1-3 by seat), spirit drapes, score plaques", "files": [pc["shrine"]] + pc["shrineSeats"] + [f for row in pc["drapeFronts"] for f in row] + pc["drapeBacks"][0] + pc["drapeBacks1"] + pc["drapeFrontsSpirits"] + pc["drapeBacksSpirits"] + pc["shrineScores"], "widths": [32, 64], "columns": 8},
        {"name": "digits", "title": "Digit fonts: score, shrine, menu, ink; token numbers; dealer", "files": pc["digits_score"] + pc["digits_shrine"] + pc["digits_menu"] + pc["digits_ink"] + [pc["minus"]] + pc["tokenScoreNumbers"] + [pc["dealer"]], "widths": [16, 40], "columns": 11},
    ]
    sheets += [
        {"name": "spirits", "title": "Spirits: pictures", "files": sp["pictures"], "widths": [60, 160], "columns": 5},
        {"name": "spirit_icons", "title": "Spirits: icons, buttons, avatar badges", "files": sp["icons"] + sp["buttons"] + sp["badges"], "widths": [32, 64], "columns": 10},
        {"name": "spirit_popups", "title": "Spirits: pop-up pictures and headers", "files": sp["popups"] + sp["headers"], "widths": [120, 300], "columns": 4},
    ]
    sheets += [
        {"name": "dragons", "title": "Dragons: pictures", "files": dr["pictures"], "widths": [64, 180], "columns": 5},
        {"name": "dragon_icons", "title": "Dragons: icons, tiles, tokens", "files": dr["icons"] + dr["tiles"] + dr["tokens"] + [dr["genericToken"]], "widths": [32, 64], "columns": 10},
        {"name": "dragon_track", "title": "Dragons: turn-order heads and bodies", "files": dr["heads"] + dr["headsL"] + dr["bodies"], "widths": [60, 140], "columns": 5},
        {"name": "dragon_home", "title": "Dragons: home screen and pop-ups", "files": dr["home"] + dr["homeL"] + dr["popups"], "widths": [90, 200], "columns": 5},
    ]
    sheets += [
        {"name": "castle_icons", "title": "Castle layout icons (layouts 0-14)", "files": cs["icons"], "widths": [32, 64, 96], "columns": 5},
        {"name": "castle_pictures", "title": "Castle pictures for the menus", "files": cs["pictures"], "widths": [120, 240], "columns": 3},
    ]
    extra = {"shrine": pc["shrine"], "shrineSeats": pc["shrineSeats"], "menuDigits": pc["digits_menu"], "inkDigits": pc["digits_ink"], "minus": pc["minus"], "dealerToken": pc["dealer"],
             "tileStates": {k: t[k] for k in ("body_pressed", "body_confirm", "body_place", "select", "refuse", "check", "strength_unavailable", "consolidation_badge")}}
    man = {"geometry": {"tile": geo}, "match": match, "menu": {}, "extra": extra, "castles": cs["castles"], "shadingColors": pal("shading"), "sheets": sheets}
    (SPRITES / "manifest.json").write_text(json.dumps(man, indent=1) + "\n")
