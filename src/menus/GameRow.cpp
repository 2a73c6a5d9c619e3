/*
 * Turns a match's rules into the picture addresses a game row shows, with 0 in the config meaning
 * that no dragon or spirit is in play.
 */
#include "menus/GameRow.h"

#include "menus/MenuLogic.h"
#include "rules/Powers.h"
#include "widgets/Atlases.h"

namespace Tav::Menus {

QVariantMap GameRowSettings(const Rules::TavRulesConfig& config, const Widgets::Atlases& atlases) {
    const bool hasDragon = config.availableDragons != 0;
    const bool hasSpirit = config.availableSpirit != 0;
    // The casts are made even for 0, but their results are used only behind hasDragon and
    // hasSpirit.
    const auto dragon = static_cast<Rules::DragonType>(config.availableDragons);
    const auto spirit = static_cast<Rules::SpiritType>(config.availableSpirit);
    return {
        {QStringLiteral("castle"), ArtUrl(atlases.menu.GetCastleSprite(config.boardLayoutId, true))},
        {QStringLiteral("dragon"),
         hasDragon ? ArtUrl(atlases.menu.GetDragonSprite(dragon, true, false)) : QString()},
        {QStringLiteral("spirit"),
         hasSpirit ? ArtUrl(atlases.menu.GetSpiritSprite(spirit, true, false)) : QString()},
        {QStringLiteral("divider"), hasDragon && hasSpirit},
    };
}

}  // namespace Tav::Menus
