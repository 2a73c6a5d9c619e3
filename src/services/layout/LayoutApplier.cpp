/*
 * Carries a layout profile to the items on screen, reads the screen back into the same form and
 * compares the two. Each operation looks its items up by name under the root. A field the profile
 * leaves unset is neither written nor compared, so a profile may name just the values it cares
 * about.
 */
#include "services/layout/LayoutApplier.h"

#include <QLoggingCategory>
#include <cmath>

#include "platform/Diagnostics.h"
#include "platform/ItemTools.h"
#include "platform/YUp.h"

namespace Tav::Services {

namespace {

// Layout files are written by hand in design units; a hundredth of a unit is no difference.
constexpr double kTolerance = 0.01;

// The limit itself still counts as equal: 100 and 100.005 match, 100 and 100.02 do not.
bool Near(double a, double b) {
    return std::abs(a - b) <= kTolerance;
}

// Fills all four fields, which is why LayoutDifference can dereference the current values without
// a check.
ItemLayout Read(const QQuickItem* item) {
    return {Platform::AnchoredPosition(item), item->size(), item->scale(), item->rotation()};
}

}  // namespace

int ApplyLayout(QQuickItem* root, const LayoutProfile& profile) {
    int applied = 0;
    for (const auto& [name, layout] : profile.items) {
        QQuickItem* item = Platform::FindItem(root, name);
        if (item == nullptr) {
            qCWarning(Platform::LogAssets).noquote()
                << "layout" << profile.name << "names" << name << "which the screen lacks";
            continue;
        }
        // Size and scale first: the centre is placed with the final size.
        if (layout.size) {
            item->setSize(*layout.size);
        }
        if (layout.scale) {
            item->setScale(*layout.scale);
        }
        if (layout.rotation) {
            item->setRotation(*layout.rotation);
        }
        if (layout.position) {
            Platform::SetAnchoredPosition(item, *layout.position);
        }
        // Counts items found, even one for which the profile sets no field.
        ++applied;
    }
    return applied;
}

LayoutProfile CaptureLayout(QQuickItem* root, const LayoutProfile& profile) {
    LayoutProfile captured{profile.name, profile.ratios, {}};
    for (const auto& [name, layout] : profile.items) {
        // An item that is not on screen is left out of the capture without a warning.
        if (const QQuickItem* item = Platform::FindItem(root, name)) {
            captured.items.emplace(name, Read(item));
        }
    }
    return captured;
}

std::optional<QString> LayoutDifference(QQuickItem* root, const LayoutProfile& profile) {
    for (const auto& [name, layout] : profile.items) {
        const QQuickItem* item = Platform::FindItem(root, name);
        // A missing item counts as a difference here, whereas ApplyLayout skips it and goes on.
        if (item == nullptr) {
            return QStringLiteral("%1: not on screen").arg(name);
        }
        const ItemLayout now = Read(item);
        // Both sides have to match: 200 by 100 against 200 by 100.5 is reported as a size
        // difference.
        if (layout.size && !(Near(now.size->width(), layout.size->width()) &&
                             Near(now.size->height(), layout.size->height()))) {
            return QStringLiteral("%1: size").arg(name);
        }
        if (layout.scale && !Near(*now.scale, *layout.scale)) {
            return QStringLiteral("%1: scale").arg(name);
        }
        if (layout.rotation && !Near(*now.rotation, *layout.rotation)) {
            return QStringLiteral("%1: rotation").arg(name);
        }
        if (layout.position && !(Near(now.position->x(), layout.position->x()) &&
                                 Near(now.position->y(), layout.position->y()))) {
            return QStringLiteral("%1: position").arg(name);
        }
    }
    return std::nullopt;
}

}  // namespace Tav::Services
