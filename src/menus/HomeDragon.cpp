/*
 * Picks a random dragon bust and builds its template in the slot the page hands over. The work is
 * queued to the event loop, so page, slot and menu are checked again when it runs.
 */
#include "menus/HomeDragon.h"

#include <QRandomGenerator>

#include "menus/MenuLogic.h"
#include "platform/Runtime.h"
#include "platform/Templates.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Menus {

HomeDragon::HomeDragon(MenuLogic& menu_, QObject* parent) : QObject(parent), menu(&menu_) {
    setObjectName(QStringLiteral("homeDragon"));
}

void HomeDragon::place(QQuickItem* slot) {
    QPointer<HomeDragon> self(this);
    QPointer<QQuickItem> where(slot);
    QMetaObject::invokeMethod(
        this,
        [self, where] {
            if (!self || !where || !self->menu) {
                return;
            }
            // Yields 0 to 8 for nine busts; until then the number is -1.
            self->dragon = static_cast<int>(QRandomGenerator::global()->bounded(kBusts));
            const bool portrait = !self->menu->IsLandscape();
            self->menu->Runtime().GetTemplates().Instantiate(
                Widgets::TavGraphicHelper::GetMenuDragonTemplate(self->dragon, portrait), where);
            emit self->placed();
        },
        Qt::QueuedConnection);
}

}  // namespace Tav::Menus
