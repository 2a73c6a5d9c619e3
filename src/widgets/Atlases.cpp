/*
 * Turns game values such as tile types, powers, floors and seat ids into sprite paths, by choosing
 * a named table and a position within it. Load fills a match atlas and a menu atlas from one
 * manifest, and the getters then only read those tables. Values that count from one are shifted
 * down here before the lookup, while layout ids and seat ids go through as they are.
 * GetPlayerAvatar works across both atlases and falls back to the seat's season picture when its
 * choice comes out empty.
 */
#include "Atlases.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Assets.h"

namespace Tav::Widgets {
namespace {

// Bounds the negative avatar codes: -1 to -3 are looked up, while -4 ends as the season picture.
constexpr int AiAvatarCount = 3;

// Builds the table name from a mode prefix and a suit, so Wind gives "spiritWind" or "baseWind". A
// type outside the six cases gives an empty name, which GetTileSprite tests before any lookup.
QString SuitTable(Rules::TileType type, bool spiritMode) {
    const char* suit = nullptr;
    switch (type) {
        case Rules::TileType::Merchant:
            suit = "Merchant";
            break;
        case Rules::TileType::Soldier:
            suit = "Soldier";
            break;
        case Rules::TileType::Farmer:
            suit = "Farmer";
            break;
        case Rules::TileType::Season:
            suit = "Season";
            break;
        case Rules::TileType::Wind:
            suit = "Wind";
            break;
        case Rules::TileType::Dragon:
            suit = "Dragon";
            break;
        default:
            return {};
    }
    // The prefix has to become a QString first, since two plain character pointers cannot be
    // joined with +.
    return QString(spiritMode ? "spirit" : "base") + suit;
}

// Index 1 maps to position 0. Nothing is clamped here, so an index of 0 reaches the table lookup
// as -1.
int SpiritSlot(Rules::SpiritType spirit) {
    return Rules::SpiritEnumExt::GetSpiritIndex(spirit) - 1;
}
int DragonSlot(Rules::DragonType dragon) {
    return Rules::SpiritEnumExt::GetDragonIndex(dragon) - 1;
}

}  // namespace

// Takes the path by value so that the suffix can be cut from its own copy. Both suffixes are four
// characters long, and the match is case-sensitive. Emptiness is tested after the cut, so a bare
// ".svg" also gives an empty result.
QString ArtUrl(QString path) {
    if (path.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".png"))) {
        path.chop(4);
    }
    return path.isEmpty() ? QString() : QStringLiteral("image://art/") + path;
}

QString TavAtlasManager::GetTileSprite(Rules::TileType type, int value, bool spiritMode) const {
    const auto table = SuitTable(type, spiritMode);
    return table.isEmpty() ? QString() : tables.At(table, value - 1);
}

// A negative count shows the picture for 0; there is no upper limit here.
QString TavAtlasManager::GetTokenScore(int remaining) const {
    return tables.At("tokenScoreNumbers", std::max(remaining, 0));
}

QString TavAtlasManager::GetSpiritSprite(Rules::SpiritType spirit) const {
    return tables.At("spiritSprites", SpiritSlot(spirit));
}
QString TavAtlasManager::GetSpiritIcon(Rules::SpiritType spirit) const {
    return tables.At("spiritIcons", SpiritSlot(spirit));
}
QString TavAtlasManager::GetSpiritButtonIcon(Rules::SpiritType spirit) const {
    return tables.At("spiritButtIconSprites", SpiritSlot(spirit));
}
QString TavAtlasManager::GetAvatarSpiritSprite(Rules::SpiritType spirit) const {
    return tables.At("avatarSpiritSprites", SpiritSlot(spirit));
}
QString TavAtlasManager::GetDragonSprite(Rules::DragonType dragon) const {
    return tables.At("dragonSprites", DragonSlot(dragon));
}
QString TavAtlasManager::GetDragonTile(Rules::DragonType dragon) const {
    return tables.At("dragonTileSprites", DragonSlot(dragon));
}
QString TavAtlasManager::GetDragonIcon(Rules::DragonType dragon) const {
    return tables.At("dragonIcons", DragonSlot(dragon));
}
QString TavAtlasManager::GetCastleSpriteGameSlot(int layoutId) const {
    return tables.At("layoutIcons", layoutId);
}
// Two positions are passed, floor first and then seat: floor 2 of player 1 asks for (1, 1).
QString TavAtlasManager::GetDrapeSpriteFront(int playerId, int floor) const {
    return tables.At("drapeFronts", floor - 1, playerId);
}
QString TavAtlasManager::GetDrapeSpriteBack(int playerId, int floor) const {
    return tables.At("drapeBacks", floor - 1, playerId);
}
QString TavAtlasManager::GetDrapeSpriteFrontSpirit(int playerId) const {
    return tables.At("drapeFrontsSpirits", playerId);
}
QString TavAtlasManager::GetDrapeSpriteBackSpirit(int playerId) const {
    return tables.At("drapeBacksSpirits", playerId);
}
QString TavAtlasManager::GetDrapeSpriteBack1(int playerId) const {
    return tables.At("drapeBacks1", playerId);
}
// Scores above 2 share the picture at position 2, so 5 looks the same as 2.
QString TavAtlasManager::GetShrineScore(int score) const {
    return tables.At("shrineScores", std::min(score, 2));
}

QString TavMenuAtlasManager::GetCastleSprite(int layoutId, bool isIcon) const {
    return tables.At(isIcon ? "baseCastle2D" : "baseCastle3D", layoutId);
}

// isIcon wins over isPopup when both are set.
QString TavMenuAtlasManager::GetDragonSprite(Rules::DragonType dragon, bool isIcon, bool isPopup) const {
    return tables.At(isIcon ? "baseDragonIcon" : isPopup ? "popupDragon" : "baseDragon", DragonSlot(dragon));
}

QString TavMenuAtlasManager::GetSpiritSprite(Rules::SpiritType spirit, bool isIcon, bool isPopup) const {
    return tables.At(isIcon ? "baseSpiritIcon" : isPopup ? "popupSpirit" : "baseSpirit", SpiritSlot(spirit));
}

// None is handled before the slot is computed, so it never goes through DragonSlot.
QString TavMenuAtlasManager::GetDragonChoiceSprite(Rules::DragonType dragon) const {
    return dragon == Rules::DragonType::None ? tables.At("graphic_X", 0)
                                             : GetDragonSprite(dragon, true, false);
}
QString TavMenuAtlasManager::GetSpiritChoiceSprite(Rules::SpiritType spirit) const {
    return spirit == Rules::SpiritType::None ? tables.At("graphic_X", 0)
                                             : GetSpiritSprite(spirit, true, false);
}

QString TavMenuAtlasManager::GetSpiritHeaderSprite(int index) const {
    return tables.At("popupheaderSpirit", index);
}
QString TavMenuAtlasManager::GetPlayerCountSprite(int playerCount) const {
    return tables.At("playerCount", playerCount - 1);
}
QString TavMenuAtlasManager::GetAchivementSprite(int achievementId) const {
    return tables.At("achivementSprites", achievementId);
}
// Looked up by name instead of position: page id "shop" with index 2 asks for "shop2".
QString TavMenuAtlasManager::GetMenuButtonSprite(const QString& pageId, int index) const {
    return tables.Named("menuButtonSprites", pageId + QString::number(index));
}

// If the manifest can't be read, both atlases stay default-constructed; the caller gets no
// separate sign of it.
Atlases Atlases::Load(const Platform::Assets& assets) {
    Atlases atlases;
    if (auto manifest = assets.ReadJson("Sprites/manifest")) {
        const auto root = manifest->object();
        atlases.match = TavAtlasManager(SpriteTables(root.value("match").toObject()));
        atlases.menu = TavMenuAtlasManager(SpriteTables(root.value("menu").toObject()));
    }
    return atlases;
}

QString GetPlayerAvatar(const Atlases& atlases, int avatarIndex, int localId, bool isMenu, bool isNewgame,
                        bool isOnline) {
    const auto& tables = isMenu ? atlases.menu.Tables() : atlases.match.Tables();
    const auto season = tables.At("seasonAvatars", localId);
    QString chosen;
    if (isMenu && !isNewgame && isOnline) {
        chosen = tables.At("onlinePlayerAvatars", avatarIndex + 1);
    } else if (!isNewgame && isOnline && avatarIndex >= 0) {
        // The match's atlas holds the same pictures under the local table's name.
        chosen = tables.At("playerAvatars", avatarIndex + 1);
    } else if (avatarIndex < 0) {
        // Code -2 passes the bound and reads position 1.
        chosen = -avatarIndex <= AiAvatarCount ? tables.At("aiAvatars", -avatarIndex - 1) : QString();
    } else if (avatarIndex > 0) {
        chosen = tables.At("playerAvatars", avatarIndex + 1);
    }
    // Index 0 outside online play matches no branch above, so it arrives here empty and takes the
    // season picture.
    return chosen.isEmpty() ? season : chosen;
}

}  // namespace Tav::Widgets
