#pragma once

#include <QString>

#include "rules/Powers.h"
#include "rules/Tiles.h"
#include "widgets/SpriteTables.h"

namespace Tav::Platform {
class Assets;
}

namespace Tav::Widgets {

// An atlas path as an image source for QML: "Sprites/UI/close.svg" -> "image://art/Sprites/UI/close";
// an empty path stays empty, so an image without a picture draws nothing.
QString ArtUrl(QString path);

// The match's sprite tables: tile faces, backs, powers, drapes, fonts, avatars.
class TavAtlasManager {
  public:
    TavAtlasManager() = default;
    explicit TavAtlasManager(SpriteTables spriteTables) : tables(std::move(spriteTables)) {}

    [[nodiscard]] QString GetTileSprite(Rules::TileType type, int value, bool spiritMode) const;
    [[nodiscard]] QString GetTokenScore(int remaining) const;
    [[nodiscard]] QString GetSpiritSprite(Rules::SpiritType spirit) const;
    [[nodiscard]] QString GetSpiritIcon(Rules::SpiritType spirit) const;
    [[nodiscard]] QString GetSpiritButtonIcon(Rules::SpiritType spirit) const;
    // The small badge beside a seat's avatar that names the match's spirit; empty without one.
    [[nodiscard]] QString GetAvatarSpiritSprite(Rules::SpiritType spirit) const;
    [[nodiscard]] QString GetDragonSprite(Rules::DragonType dragon) const;
    [[nodiscard]] QString GetDragonTile(Rules::DragonType dragon) const;
    [[nodiscard]] QString GetDragonIcon(Rules::DragonType dragon) const;
    [[nodiscard]] QString GetCastleSpriteGameSlot(int layoutId) const;
    [[nodiscard]] QString GetDrapeSpriteFront(int playerId, int floor) const;
    [[nodiscard]] QString GetDrapeSpriteBack(int playerId, int floor) const;
    [[nodiscard]] QString GetDrapeSpriteFrontSpirit(int playerId) const;
    [[nodiscard]] QString GetDrapeSpriteBackSpirit(int playerId) const;
    [[nodiscard]] QString GetDrapeSpriteBack1(int playerId) const;
    [[nodiscard]] QString GetShrineScore(int score) const;

    // The tables read directly by their users (hintSprite, vpSpritesFont, avatars...).
    [[nodiscard]] const SpriteTables& Tables() const { return tables; }

  private:
    SpriteTables tables;
};

// The menu scene's sprite tables: castles, powers, player counts, digits, avatars,
// button skins and achievement pictures.
class TavMenuAtlasManager {
  public:
    TavMenuAtlasManager() = default;
    explicit TavMenuAtlasManager(SpriteTables spriteTables) : tables(std::move(spriteTables)) {}

    [[nodiscard]] QString GetCastleSprite(int layoutId, bool isIcon) const;
    [[nodiscard]] QString GetDragonSprite(Rules::DragonType dragon, bool isIcon, bool isPopup) const;
    [[nodiscard]] QString GetSpiritSprite(Rules::SpiritType spirit, bool isIcon, bool isPopup) const;
    // A dragon or spirit as a choice on the menus' pages, by its icon; the choice of none shows
    // the cross.
    [[nodiscard]] QString GetDragonChoiceSprite(Rules::DragonType dragon) const;
    [[nodiscard]] QString GetSpiritChoiceSprite(Rules::SpiritType spirit) const;
    [[nodiscard]] QString GetSpiritHeaderSprite(int index) const;
    [[nodiscard]] QString GetPlayerCountSprite(int playerCount) const;
    [[nodiscard]] QString GetAchivementSprite(int achievementId) const;
    // Skin of the button at `index` of page `pageId`, or the empty path.
    [[nodiscard]] QString GetMenuButtonSprite(const QString& pageId, int index) const;

    [[nodiscard]] const SpriteTables& Tables() const { return tables; }

  private:
    SpriteTables tables;
};

// Both atlases, read once from the sprite manifest.
struct Atlases {
    TavAtlasManager match;
    TavMenuAtlasManager menu;

    static Atlases Load(const Platform::Assets& assets);
};

// The avatar picture of a seat: computer seats carry -1 easy, -2 medium, -3 hard; 0 is
// the seat's season picture; a chosen avatar n sits at n + 1. A person's seat of an online game
// (isOnline, not on the new-game screen) counts from the first picture one can choose instead,
// as online avatar codes do, so 0 is that picture. An index from a save or a peer that names no
// picture falls back to the seat's season picture.
QString GetPlayerAvatar(const Atlases& atlases, int avatarIndex, int localId, bool isMenu, bool isNewgame,
                        bool isOnline);

}  // namespace Tav::Widgets
