/*
 * Fills, shows and hides one pop-up item, for either a spirit or a dragon as fixed at
 * construction. Init writes pictures and text keys as item properties, while SyncPopup and
 * ClosePopup only switch what is already there, so Init belongs before the first opening. The item
 * is also the QObject parent, so this object is deleted along with it. Methods fetch the item anew
 * on each call and do nothing, or answer false, null or empty, when it is gone.
 */
#include "boardview/spirits/TavSpiritPopup.h"

#include "boardview/boards/MatchArt.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"
#include "rules/Powers.h"

namespace Tav::BoardView {

TavSpiritPopup::TavSpiritPopup(QQuickItem& view, PopupType type)
    : QObject(&view), popup(&view), popupType(type) {
    view.setVisible(false);
}

void TavSpiritPopup::Init(const Rules::TavMatchState& snapshot) {
    auto* item = popup.Get();
    if (!item) {
        return;
    }
    const auto config = snapshot.MatchStateConfig();
    // Keys, not texts: the template looks them up and follows a change of language.
    if (popupType == PopupType::Spirit) {
        const auto spirit = static_cast<Rules::SpiritType>(config.availableSpirit);
        const int index = Rules::SpiritEnumExt::GetSpiritIndex(spirit);
        // Leaves before the first property is written, so pictures and keys are never half
        // replaced. An index of 3 would give SPIRIT_NAME_3 and SPIRIT_DESCR_3.
        if (index == 0) {
            return;
        }
        item->setProperty("mainImage", ArtUrl(Atlas().GetSpiritSprite(spirit)));
        item->setProperty("effectIcon", ArtUrl(Atlas().GetSpiritIcon(spirit)));
        item->setProperty("titleKey", QStringLiteral("SPIRIT_NAME_%1").arg(index));
        item->setProperty("descriptionKey", QStringLiteral("SPIRIT_DESCR_%1").arg(index));
    } else {
        const auto dragon = static_cast<Rules::DragonType>(config.availableDragons);
        const int index = Rules::SpiritEnumExt::GetDragonIndex(dragon);
        if (index == 0) {
            return;
        }
        item->setProperty("mainImage", ArtUrl(Atlas().GetDragonSprite(dragon)));
        item->setProperty("tileImage", ArtUrl(Atlas().GetDragonTile(dragon)));
        item->setProperty("effectIcon", ArtUrl(Atlas().GetDragonIcon(dragon)));
        item->setProperty("titleKey", QStringLiteral("DRAGON_NAME_%1").arg(index));
        item->setProperty("descriptionKey", QStringLiteral("DRAGON_DESCR_%1").arg(index));
    }
}

void TavSpiritPopup::SyncPopup(bool activable) {
    if (auto* item = popup.Get()) {
        // Set before the item becomes visible, so the pop-up does not open with the previous
        // offer. The dragon kind never has this property written here.
        if (popupType == PopupType::Spirit) {
            item->setProperty("activable", activable);
        }
        item->setVisible(true);
    }
}

void TavSpiritPopup::ClosePopup() {
    if (auto* item = popup.Get()) {
        item->setVisible(false);
    }
}

bool TavSpiritPopup::IsOpen() const {
    auto* item = popup.Get();
    return item && item->isVisible();
}

// Reports the property's current value even while the pop-up is hidden; a template without the
// property reads as false.
bool TavSpiritPopup::IsActivableShown() const {
    auto* item = popup.Get();
    return item && item->property("activable").toBool();
}

Platform::TapArea* TavSpiritPopup::SummonButton() const {
    auto* item = popup.Get();
    return item ? Platform::FindChild<Platform::TapArea>(item, "spiritCallButton") : nullptr;
}

std::vector<Platform::TapArea*> TavSpiritPopup::CloseButtons() const {
    std::vector<Platform::TapArea*> buttons;
    if (auto* item = popup.Get()) {
        // Searches all descendants and keeps every match, since several buttons may carry the same
        // name. The item tree still owns them.
        for (auto* tap : item->findChildren<Platform::TapArea*>()) {
            if (tap->objectName() == QLatin1String("closeSpiritPopupButton")) {
                buttons.push_back(tap);
            }
        }
    }
    return buttons;
}

}  // namespace Tav::BoardView
