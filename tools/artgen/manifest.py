"""Runs every generator and writes assets/Sprites/manifest.json and the colour map."""

import json

import geometry
import pieces
import spirits
import dragons
import castles
import avatars
import badges
import ui
import tiles
import turnorder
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
    av = avatars.generate()
    # Avatar index i (1 and up) is drawn from entry i + 1; entry 0 is never reached and holds the guest.
    match["playerAvatars"] = [av["guest"]] + av["choices"]
    match["seasonAvatars"] = av["seasons"]
    match["aiAvatars"] = av["ai"]
    bd = badges.generate()
    u = ui.generate()
    to = turnorder.generate()
    geo = geometry.as_dict()
    geo["shadows"] = t["shadows"]
    allfaces = [f for s in tiles.SUIT_FILES for f in t["faces"][s]]
    spiritfaces = [f for s in tiles.SUIT_FILES for f in t["spiritFaces"][s]]
    sheets = [
        {"name": "tiles", "title": "Tile faces at 32 and 64 px", "files": allfaces + [t["back"]], "under": t["body_normal"], "widths": [32, 64], "columns": 6},
        {"name": "tiles_large", "title": "Tile faces at 128 px", "files": allfaces + [t["back"]], "under": t["body_normal"], "widths": [128], "columns": 10},
        {"name": "tiles_spirit", "title": "Spirit-mode faces at 32 and 64 px", "files": spiritfaces + [t["backSpirit"]], "under": t["body_normal"], "widths": [32, 64], "columns": 6},
        {"name": "tile_states", "title": "Tile bodies and states", "files": [t["body_normal"], t["body_hint"], t["body_pressed"], t["body_confirm"], t["body_place"], t["check"], t["consolidation_badge"]], "widths": [32, 64, 128], "columns": 4},
        {"name": "tile_overlays", "title": "Overlays and contact shadows over a tile body", "files": [t["select"], t["refuse"], t["strength_unavailable"]] + list(t["shadows"].values()), "under": t["body_normal"], "widths": [32, 64, 128], "columns": 4},
    ]
    sheets += [
        {"name": "shrines", "title": "Shrines, drapes (floor 1-3 by seat), spirit drapes, score plaques", "files": [pc["shrine"]] + pc["shrineSeats"] + [f for row in pc["drapeFronts"] for f in row] + [f for row in pc["drapeBacks"] for f in row] + pc["drapeBacks1"] + pc["drapeFrontsSpirits"] + pc["drapeBacksSpirits"] + pc["shrineScores"], "widths": [32, 64], "columns": 8},
        {"name": "shrines_on_tiles", "title": "Shrines standing on tiles, by seat", "files": pc["shrineSeats"], "under": t["body_normal"], "widths": [32, 64, 128], "columns": 4},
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
        {"name": "player_boards", "title": "Player boards by seat", "files": cs["playerBoards"], "widths": [120, 240], "columns": 4},
        {"name": "castle_pictures", "title": "Castle pictures for the menus", "files": cs["pictures"], "widths": [120, 240], "columns": 3},
    ]
    sheets += [
        {"name": "avatars", "title": "Avatars: 30 to choose, four seasons, three computer players, guest", "files": av["choices"] + av["seasons"] + av["ai"] + [av["guest"]], "widths": [40, 96], "columns": 10},
    ]
    sheets += [
        {"name": "badges", "title": "Achievement badges (ids 0-32)", "files": bd, "widths": [40, 96], "columns": 11},
    ]
    sheets += [
        {"name": "screens", "title": "Logo, splash, backgrounds, tables, window icon", "files": [u["logo"], u["windowIcon"], u["splashPortrait"], u["splashLandscape"], u["backgroundPortrait"], u["backgroundLandscape"], u["tablePortrait"], u["tableLandscape"]], "widths": [120, 300], "columns": 4},
        {"name": "chrome", "title": "Panels, buttons, toggles, cursors, none pictures, player counts", "files": list(u["panels"].values()) + list(u["buttons"].values()) + [u["cursor"], u["cursorPressed"], u["graphicX"]] + u["playerCount"], "widths": [48, 120], "columns": 8},
        {"name": "icons", "title": "Interface icons at 24 and 48 px", "files": list(u["icons"].values()), "widths": [24, 48], "columns": 9},
        {"name": "seasons", "title": "Season themes: panels, new-game banners, turn-order drapes", "files": u["seasonPanelsPortrait"] + u["seasonPanelsLandscape"] + u["seasonFronts"] + u["seasonBacks"] + u["turnOrderDrapes"], "widths": [60, 150], "columns": 4},
    ]
    menu = {
        # Keys are a page id followed by the button's index on that page; the order here follows the home page.
        "menuButtonSprites": {f"MainScreen{i}": u["skins"][role] for i, role in enumerate(ui.HOME_BUTTONS)},
        "victoryPoints": pc["digits_menu"],
        "baseCastle3D": cs["pictures"],
        "baseCastle2D": cs["icons"],
        "baseDragon": dr["pictures"],
        "baseDragonIcon": dr["icons"],
        "popupDragon": dr["popups"],
        "baseSpirit": sp["pictures"],
        "baseSpiritIcon": sp["icons"],
        "popupSpirit": sp["popups"],
        "popupheaderSpirit": sp["headers"],
        "playerCount": u["playerCount"],
        "playerAvatars": match["playerAvatars"],
        "aiAvatars": av["ai"],
        "onlinePlayerAvatars": match["playerAvatars"],
        "seasonAvatars": av["seasons"],
        "achivementSprites": bd,
        "graphic_X": u["graphicX"],
    }
    extra = {
        "spiritNames": spirits.NAMES,
        "dragonNames": dragons.NAMES,
        "achievementNames": badges.ACHIEVEMENTS,
        "avatarChoices": av["choices"],
        "guestAvatar": av["guest"],
        "dragonHeads": dr["heads"], "dragonBodies": dr["bodies"],
        "dragonHeadVpSlot": {"box": [160, 140], "centre": [80, 114], "note": "where the victory-point badge sits on the head's cloud"},
        "dragonHeadsLandscape": dr["headsL"], "dragonBodiesLandscape": dr["bodiesL"],
        "homeDragonsPortrait": dr["home"], "homeDragonsLandscape": dr["homeL"],
        "countdownTokens": dr["tokens"], "countdownToken": dr["genericToken"],
        "dealerToken": pc["dealer"],
        "shrine": pc["shrine"], "shrineSeats": pc["shrineSeats"],
        "digitsInk": pc["digits_ink"], "minus": pc["minus"],
        "tileStates": {k: t[k] for k in ("body_pressed", "body_confirm", "body_place", "select", "refuse", "check", "strength_unavailable", "consolidation_badge")},
        "normalPressed": t["body_pressed"], "selectedPressed": t["body_confirm"], "placeTargetGraphic": t["body_place"],
        "castlePlinths": cs["plinths"], "castlePictures": cs["pictures"],
        "playerBoards": cs["playerBoards"], "playerBoardSlots": "Sprites/PlayerBoards/board.json",
        "seasonPanelsPortrait": u["seasonPanelsPortrait"], "seasonPanelsLandscape": u["seasonPanelsLandscape"],
        "seasonFronts": u["seasonFronts"], "seasonBacks": u["seasonBacks"], "turnOrderDrapes": u["turnOrderDrapes"],
        "logo": u["logo"], "windowIcon": u["windowIcon"],
        "splash": {"portrait": u["splashPortrait"], "landscape": u["splashLandscape"]},
        "menuBackground": {"portrait": u["backgroundPortrait"], "landscape": u["backgroundLandscape"]},
        "matchBackground": {"portrait": u["tablePortrait"], "landscape": u["tableLandscape"]},
        "panels": u["panels"], "buttons": u["buttons"], "buttonSkins": u["skins"], "icons": u["icons"],
        "cursor": {"normal": u["cursor"], "pressed": u["cursorPressed"], "hotspot": [3, 3]},
        "turnOrderPieces": to,
    }
    sheets.append({"name": "skins", "title": "Home page button skins", "files": list(u["skins"].values()), "widths": [120, 280], "columns": 4})
    sheets.append({"name": "turn_order", "title": "Turn order pieces and the table's ambience",
                   "files": [to["vpBadge"], to["balloon"], to["banner"], to["lastRound"], to["setEmblem"], to["mote"]] + to["wisps"],
                   "widths": [64, 128], "columns": 4})
    man = {"note": "Every sprite table of the match atlas ('match') and of the menu atlas ('menu'), in index order, as paths under assets/. "
                   "Spirit and dragon tables run in the order of 'extra.spiritNames' and 'extra.dragonNames' (index - 1).",
           "geometry": {"tile": geo}, "match": match, "menu": menu, "extra": extra, "castles": cs["castles"],
           "shadingColors": pal("shading"), "sheets": sheets}
    check(man)
    (SPRITES / "manifest.json").write_text(json.dumps(man, indent=1) + "\n")
    write_color_map(dr, pc)


def paths(node):
    if isinstance(node, str):
        if node.startswith("Sprites/") and node.endswith((".svg", ".json")):
            yield node
    elif isinstance(node, dict):
        for v in node.values():
            yield from paths(v)
    elif isinstance(node, list):
        for v in node:
            yield from paths(v)


def check(man):
    """Every path the lookups can form must name a file, and every table must be long enough."""
    missing = [p for p in paths(man) if not (ASSETS / p).exists()]
    if missing:
        raise SystemExit("missing pictures: " + ", ".join(missing[:10]))
    m, n = man["match"], man["menu"]
    need = {"baseMerchant": 6, "baseSoldier": 6, "baseFarmer": 6, "baseSeason": 4, "baseWind": 4, "baseDragon": 3,
            "spiritSprites": 10, "spiritIcons": 10, "spiritButtIconSprites": 10, "dragonSprites": 10, "dragonTileSprites": 10,
            "dragonIcons": 10, "layoutIcons": 15, "drapeFrontsSpirits": 4, "drapeBacksSpirits": 4, "drapeBacks1": 4, "shrineScores": 3,
            "vpSpritesFont": 10, "shrineSpriteFont": 10, "avatarSpiritSprites": 10, "playerAvatars": 31, "seasonAvatars": 4, "aiAvatars": 3,
            "tokenScoreNumbers": 8}
    for key, count in need.items():
        assert len(m[key]) >= count, key
        assert all(m[key]), key
    for key in ("spirit" + s for s in ("Merchant", "Soldier", "Farmer", "Season", "Wind", "Dragon")):
        assert len(m[key]) == len(m["base" + key[6:]]), key
    for key in ("drapeFronts", "drapeBacks"):
        assert len(m[key]) == 3 and all(len(row) == 4 for row in m[key]), key
    for key, count in {"victoryPoints": 10, "baseCastle3D": 15, "baseCastle2D": 15, "baseDragon": 10, "baseDragonIcon": 10, "popupDragon": 10,
                       "baseSpirit": 10, "baseSpiritIcon": 10, "popupSpirit": 10, "popupheaderSpirit": 9, "playerCount": 4,
                       "playerAvatars": 31, "aiAvatars": 3, "onlinePlayerAvatars": 31, "seasonAvatars": 4, "achivementSprites": 33}.items():
        assert len(n[key]) >= count and all(n[key]), key
    assert len(man["extra"]["homeDragonsPortrait"]) == 9 and len(man["extra"]["homeDragonsLandscape"]) == 9
    assert len(man["castles"]) == 15, "castle layouts missing"


def rgba(hexcol, a=1.0):
    return [round(int(hexcol[i:i + 2], 16) / 255, 4) for i in (1, 3, 5)] + [a]


def write_color_map(dr, pc):
    cmap = {
        "dragonMaps": [{"color": rgba(pal(f"dragons.{n}.main")), "tokenSprite": dr["tokens"][i]} for i, n in enumerate(dragons.NAMES)],
        "playerColorsMap": [{"color": rgba(pal(f"seats.{s}.main"))} for s in range(4)],
        "shadingColors": [{"color": rgba(c)} for c in pal("shading")],
        # Read as a drape on the dark intro cards: light enough to glow there, still the season's hue.
        "turnOrderSeasonColors": [{"color": rgba(pal(f"seats.{s}.drape"))} for s in range(4)],
    }
    out = ASSETS / "ScriptableObjects" / "ColorMap.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(cmap, indent=1) + "\n")
