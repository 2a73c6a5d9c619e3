/*
 * Runs the menu scene: it reads the configuration, opens pages from templates, builds their
 * buttons and turns taps into actions. GoTo is the centre of it; the constructor, configured
 * buttons, pop-ups and the back key reach pages through it. It relies on the registry of element
 * ids, which is rebuilt before and after a page is instantiated so that parents can be found by
 * name. The list of active pages and the last page id decide what gets reused, hidden or removed.
 * Scene changes go through a queued call, so the running handler finishes first.
 */
#include "menus/MenuLogic.h"

#include <QLoggingCategory>

#include "match/DataManager.h"
#include "menus/BackCallback.h"
#include "menus/CursorChange.h"
#include "platform/Assets.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "services/audio/AudioManager.h"
#include "services/layout/ScreenFacts.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/Atlases.h"

Q_LOGGING_CATEGORY(menuLog, "tav.menus")

namespace Tav::Menus {

namespace {
constexpr char kDefaultCanvas[] = "DefaultCanvas";
MenuLogic* current = nullptr;

// Created on first use, so pages can be registered before a MenuLogic exists, and shared by the
// instances of later scene loads.
QHash<QString, MenuLogic::PageController>& Controllers() {
    static QHash<QString, MenuLogic::PageController> controllers;
    return controllers;
}

// The first item of type T in a hierarchy, the root first.
template <class T>
T* FirstOf(QQuickItem* root) {
    if (auto* found = qobject_cast<T*>(root)) {
        return found;
    }
    for (QQuickItem* child : root->childItems()) {
        if (T* found = FirstOf<T>(child)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

// The scene root is the parent, so this object is deleted with the scene. Without a readable
// configuration menuConfig stays empty, and GoTo only logs that the page is unknown.
MenuLogic::MenuLogic(QQuickItem& root, Platform::Runtime& runtime_)
    : QObject(&root), runtime(runtime_), sceneRoot(&root) {
    current = this;
    setObjectName(QStringLiteral("menuLogic"));
    if (auto document = runtime.GetAssets().ReadJson(MenuConfiguration::kAssetPath)) {
        QString error;
        if (auto read = MenuConfiguration::FromJson(document->object(), &error)) {
            menuConfig = std::move(*read);
        } else {
            qCWarning(menuLog) << "The menu configuration is broken:" << error;
        }
    }
    atlases = Widgets::Atlases::Load(runtime.GetAssets());
    CursorChange::Ensure(runtime);
    // Despite its name the flag holds whether the screen is landscape. It is read once, so the
    // layout choice stays fixed for this instance's life.
    isSteam = Services::ScreenFacts::Current().IsLandscape();
    runtime.GetClock().SetTimeScale(1.0);
    if (!initDone) {
        // Must come before GoTo: currentPlatform starts at 0, and a button's mask ANDed with 0
        // would let no button through.
        Prepare();
        GoTo(lastPageIdentifier);
        initDone = true;
        Services::AudioManager::Instance()->PlayMainMenuMusic();
    }
}

MenuLogic::~MenuLogic() {
    // A newer instance may already have taken the pointer, and it must stay reachable when the
    // older one goes.
    if (current == this) {
        current = nullptr;
    }
}

MenuLogic* MenuLogic::Instance() {
    return current;
}

void MenuLogic::RegisterPageController(const QString& pageId, PageController make) {
    Controllers().insert(pageId, std::move(make));
}

void MenuLogic::Prepare() {
    // Landscape gives 2 | 16 = 18, portrait 2 | 8 = 10. A button with platforms 8 therefore
    // appears in portrait (8 & 10 = 8) but not in landscape (8 & 18 = 0).
    currentPlatform = PortraitIOs;
    currentPlatform |= isSteam ? LandscapeAndroid : PortaitAndroid;
}

// For "#Options" on top of MainScreen, the page id becomes "Options", MainScreen stays active and
// only its configured element is hidden. For plain "Options", MainScreen is removed once the new
// page has been handled. An unknown page returns before anything has changed.
void MenuLogic::GoTo(const QString& destination) {
    const bool overlay = destination.contains(QLatin1Char('#'));
    QString pageId = destination;
    while (pageId.startsWith(QLatin1Char('#'))) {
        pageId.remove(0, 1);
    }
    const PageConfiguration* page = menuConfig.Page(pageId);
    if (page == nullptr) {
        qCWarning(menuLog) << "No menu page" << pageId;
        return;
    }
    if (overlay) {
        // lastPageIdentifier still names the page being covered, which is why it is updated only
        // at the end. Hiding also comes before showing, so an element that both pages name ends up
        // visible.
        if (const PageConfiguration* under = menuConfig.Page(lastPageIdentifier)) {
            if (QQuickItem* hidden = registry.Find(under->disabledChildWhileBackground)) {
                hidden->setVisible(false);
            }
        }
    }
    // Set even when the page is already open, since returning from an overlay has to bring back
    // the lower page's key action.
    SetBackAction(*page);
    // An open page keeps its view and state; only the element an overlay had hidden is shown
    // again.
    if (activePages.contains(pageId)) {
        if (QQuickItem* shown = registry.Find(page->disabledChildWhileBackground)) {
            shown->setVisible(true);
        }
    } else {
        InstantiatePage(pageId);
    }
    if (!overlay && initDone) {
        // Every page but the destination goes: overlays opened over overlays too, or they would
        // linger with no way back to them.
        const QStringList live = activePages;
        // Walks a copy, because RemovePage takes ids out of activePages. With MainScreen, Options
        // and Credits open, going to "MainScreen" removes the last two.
        for (const QString& id : live) {
            if (id != pageId) {
                RemovePage(id);
            }
        }
    }
    lastPageIdentifier = pageId;
    emit pageChanged();
}

// The "#" in `under` stops GoTo from clearing the other pages, so this overlay is removed by name
// afterwards. If GoTo didn't know the page, lastPageIdentifier is still pageId and the overlay
// stays.
void MenuLogic::CloseOverlay(const QString& pageId, const QString& under) {
    GoTo(under);
    if (lastPageIdentifier != pageId) {
        RemovePage(pageId);
    }
}

void MenuLogic::RemovePage(const QString& pageId) {
    activePages.removeAll(pageId);
    if (QQuickItem* view = registry.Find(pageId)) {
        Platform::Destroy(view);
    }
    registry.Forget(pageId);
}

// The id must be in the configuration, because the lookup is dereferenced unchecked; GoTo has
// tested it.
void MenuLogic::InstantiatePage(const QString& pageId) {
    const PageConfiguration& page = *menuConfig.Page(pageId);
    RebuildRegistry();
    // In landscape an element named "@" plus the parent id is preferred when it exists; otherwise
    // the plain parent serves both layouts.
    const QString prefix =
        isSteam && registry.Has(QLatin1Char('@') + page.parentIdentifier) ? QStringLiteral("@") : QString();
    if (QQuickItem* other = registry.Find(isSteam ? kDefaultCanvas : QStringLiteral("@DefaultCanvas"))) {
        other->setVisible(false);
    }
    activePages.append(pageId);
    QQuickItem* parent = registry.Find(prefix + page.parentIdentifier);
    if (parent == nullptr) {
        return;
    }
    // Needed after the hiding above: in landscape without an "@" twin, the parent can be the very
    // canvas just hidden.
    parent->setVisible(true);
    const QString path = isSteam && !page.landscapeTemplateAsString.isEmpty() ? page.landscapeTemplateAsString
                                                                              : page.defaultTemplateAsString;
    // Carrying the page id on the view is what lets RemovePage and CloseListOverPage find it in
    // the registry later.
    QVariantMap properties{{QString::fromLatin1(MenuRegistry::kIdProperty), pageId}};
    QObject* controller = nullptr;
    if (auto make = Controllers().constFind(pageId); make != Controllers().constEnd()) {
        controller = (*make)(*this);
        properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
    }
    QQuickItem* view = runtime.GetTemplates().Instantiate(path, parent, properties).Get();
    if (view == nullptr) {
        // No view took the controller over, so it is freed here; deleting null does nothing.
        delete controller;
        return;
    }
    if (controller != nullptr) {
        controller->setParent(view);  // the page's logic goes with its view
    }
    // The new view's elements have to be known before its buttons look for their parents.
    RebuildRegistry();
    for (int index = 0; index < static_cast<int>(page.buttonsConfig.size()); ++index) {
        const ButtonConfiguration& button = page.buttonsConfig[static_cast<std::size_t>(index)];
        // Skipped buttons still use up an index, so the skins of those after them don't shift.
        if (button.isEnabled && (button.platformIncluded & currentPlatform) != 0) {
            CreateButton(*view, pageId, index, button);
        }
    }
}

// A parent or template that can't be found costs just this button; InstantiatePage carries on with
// the next.
void MenuLogic::CreateButton(QQuickItem& page, const QString& pageId, int index,
                             const ButtonConfiguration& button) {
    // The page's own element first: the page being left may still hold one of the same id.
    MenuRegistry own;
    own.FindElements(&page);
    QQuickItem* parent = own.Find(button.parentIdentifier);
    if (parent == nullptr) {
        parent = registry.Find(button.parentIdentifier);
    }
    if (parent == nullptr) {
        return;
    }
    QQuickItem* view = runtime.GetTemplates().Instantiate(button.buttonTemplateAsString, parent).Get();
    if (view == nullptr) {
        return;
    }
    // An empty function means the button has no action, and its tap area is then left as the
    // template made it.
    if (auto action = ClickAction(button)) {
        if (auto* tap = FirstOf<Platform::TapArea>(view)) {
            tap->OnTap(std::move(action));
        }
    }
    if (button.buttonLabel != QLatin1String(ButtonConfiguration::kBlankLabel)) {
        // The label binds to its key and so follows every change of language by itself.
        view->setProperty("labelKey", button.buttonLabel);
    }
    const QString skin = atlases.menu.GetMenuButtonSprite(pageId, index);
    if (!skin.isEmpty()) {
        view->setProperty("skin", ArtUrl(skin));
    }
}

// The navigation action wins, and the pop-up is considered only when that action is None. The
// closures hold a guarded pointer, so a tap after the menu is gone does nothing.
std::function<void()> MenuLogic::ClickAction(const ButtonConfiguration& button) {
    const QString parameter = button.navigationCallback.callbackParameter;
    QPointer<MenuLogic> self(this);
    switch (button.navigationCallback.callbackType) {
        case CallbackType::Navigation:
            return [self, parameter] {
                if (self) {
                    self->GoTo(parameter);
                }
            };
        case CallbackType::Http:
            return [parameter] { GoToHttp(parameter); };
        case CallbackType::StartTutorial:
            return [self] {
                if (self) {
                    self->StartTutorial();
                }
            };
        case CallbackType::Quit:
            return [self] {
                if (self) {
                    self->quit();
                }
            };
        case CallbackType::Achievements:
            return [self] {
                if (self) {
                    self->GoToAchievements();
                }
            };
        case CallbackType::OpenScene:
            return [self, parameter] {
                if (self) {
                    self->OpenScene(parameter);
                }
            };
        case CallbackType::OpenPopup:
        case CallbackType::ClosePopup:
            // This function isn't empty, so it is installed as a tap handler that does nothing,
            // and the button's pop-up is not consulted.
            return [] {};
        case CallbackType::None:
            break;
    }
    const PopupCallback popup = button.popupCallback;
    if (popup.callbackParameterAsString.isEmpty()) {
        return {};
    }
    // The pop-up has no parameter of its own: confirm and cancel both receive the button's. With
    // parameter "Credits" and onConfirm "Navigation", confirming goes to Credits.
    return [self, popup, parameter] {
        if (self) {
            self->OpenPopup(popup.callbackParameterAsString, popup.setup,
                            self->PopupAction(popup.confirmCallbackType, parameter),
                            self->PopupAction(popup.cancelCallbackType, parameter), true);
        }
    };
}

// The tutorial is requested through the shared DataManager, so its fields are set before the scene
// load is queued.
void MenuLogic::StartTutorial() {
    auto* data = Match::DataManager::Instance();
    data->ClearCurrentGame();
    data->isTutorialMode = true;
    data->tutorialStep = Match::TutorialStep::Intro;
    LoadSceneAfterThisEvent(Platform::kGameplayScene);
}

void MenuLogic::OpenScene(const QString& parameter) {
    bool number = false;
    const int scene = parameter.toInt(&number);
    // The configuration is data: a scene that does not exist leaves the player where they are.
    if (!number || scene == Platform::kMenuScene || !runtime.GetScenes().IsRegistered(scene)) {
        qCInfo(menuLog) << "No scene to open for" << parameter;
        return;
    }
    LoadSceneAfterThisEvent(scene);
}

// Leaves DataManager alone, so the game the caller has set up there is the one in place when the
// scene loads.
void MenuLogic::StartMatch() {
    Services::AudioManager::Instance()->StopMainMusic();
    LoadSceneAfterThisEvent(Platform::kGameplayScene);
}

void MenuLogic::LoadSceneAfterThisEvent(int scene) {
    // A tap handler of the menu scene may be on the stack: the scene must outlive it.
    Platform::Runtime* app = &runtime;
    // The closure captures the runtime, not this object, because the menu may be gone when it
    // runs. As context object, the runtime also cancels the call if it is destroyed first.
    QMetaObject::invokeMethod(
        app, [app, scene] { app->GetScenes().Load(scene); }, Qt::QueuedConnection);
}

}  // namespace Tav::Menus
