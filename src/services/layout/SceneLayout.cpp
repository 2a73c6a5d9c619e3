/*
 * Lays a screen out from a profile file, once when QML completes the element and again whenever
 * apply is called with a profile name. Both routes load the file anew and write the chosen profile
 * into the parent item. The profile name is stored before applied is emitted, so a handler that
 * reads profileName gets the new one.
 */
#include "services/layout/SceneLayout.h"

#include "platform/Runtime.h"
#include "services/layout/LayoutApplier.h"
#include "services/layout/LayoutProfiles.h"
#include "services/layout/ScreenFacts.h"

namespace Tav::Services {

SceneLayout::SceneLayout(QObject* parent) : QObject(parent) {}

void SceneLayout::SetPath(const QString& next) {
    // A path changed after completion moves nothing by itself; the next apply reads the new file.
    if (next != path) {
        path = next;
        emit pathChanged();
    }
}

void SceneLayout::componentComplete() {
    const auto layouts = SceneLayouts::Load(Platform::Runtime::Instance()->GetAssets(), path);
    if (!layouts || Root() == nullptr) {
        return;
    }
    if (const LayoutProfile* profile = layouts->ForRatio(ScreenFacts::Current().Ratio())) {
        ApplyLayout(Root(), *profile);
        profileName = profile->name;
        emit applied();
    }
}

bool SceneLayout::apply(const QString& name) {
    const auto layouts = SceneLayouts::Load(Platform::Runtime::Instance()->GetAssets(), path);
    if (!layouts || Root() == nullptr) {
        return false;
    }
    for (const LayoutProfile& profile : layouts->profiles) {
        if (profile.name == name) {
            ApplyLayout(Root(), profile);
            profileName = profile.name;
            emit applied();
            return true;
        }
    }
    return false;
}

}  // namespace Tav::Services
