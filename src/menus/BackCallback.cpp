/*
 * Routes the platform's back key to at most two callbacks: the one from SetFirst is asked first,
 * and the one from Set runs only if that one is absent or returns false. Each is held beside a
 * QPointer to its owner, so it falls silent when the owner is destroyed.
 */
#include "menus/BackCallback.h"

#include "platform/BackKey.h"
#include "platform/Runtime.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"

namespace Tav::Menus {

namespace {
BackCallback* instance = nullptr;
}

BackCallback::BackCallback(Platform::Runtime& runtime_, QObject* parent)
    : QObject(parent), runtime(runtime_) {
    instance = this;
    connect(&runtime.GetBackKey(), &Platform::BackKey::Pressed, this, &BackCallback::Press);
}

BackCallback::~BackCallback() {
    // A newer object may have taken the slot; only the registered one empties it.
    if (instance == this) {
        instance = nullptr;
    }
}

BackCallback* BackCallback::Instance() {
    return instance;
}

void BackCallback::Set(QObject* newOwner, std::function<void()> newHandler) {
    owner = newOwner;
    handler = std::move(newHandler);
}

void BackCallback::SetFirst(QObject* newOwner, std::function<bool()> newHandler) {
    firstOwner = newOwner;
    first = std::move(newHandler);
}

void BackCallback::Press() {
    const Platform::Scenes& scenes = runtime.GetScenes();
    if (!scenes.IsLoaded(Platform::kMenuScene) && !scenes.IsLoaded(Platform::kGameplayScene)) {
        return;
    }
    if (firstOwner && first) {
        // Run from a copy, since the callback may call SetFirst and replace itself while running.
        std::function<bool()> ask = first;
        if (ask()) {
            return;
        }
    }
    if (!HasHandler()) {
        return;
    }
    // A copy: the handler may replace itself (a navigation sets the next page's).
    std::function<void()> run = handler;
    run();
}

}  // namespace Tav::Menus
