/*
 * Lets QML bindings follow the window's shape: the canvas's LayoutChanged is passed on as changed,
 * and both properties then work out their answer anew from ScreenFacts.
 */
#include "services/layout/ScreenShape.h"

#include "platform/Runtime.h"
#include "services/layout/ScreenFacts.h"

namespace Tav::Services {

ScreenShape::ScreenShape(QObject* parent) : QObject(parent) {
    connect(&Platform::Runtime::Instance()->GetCanvas(), &Platform::Canvas::LayoutChanged, this,
            &ScreenShape::changed);
}

bool ScreenShape::IsLandscape() const {
    return ScreenFacts::Current().IsLandscape();
}

bool ScreenShape::IsExtraTall() const {
    return ScreenFacts::Current().Ratio() == RatioCategory::ExtraTall;
}

}  // namespace Tav::Services
