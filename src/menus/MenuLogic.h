#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <functional>
#include <vector>

#include "menus/GenericPopup.h"
#include "menus/MenuConfiguration.h"
#include "menus/MenuRegistry.h"
#include "widgets/Atlases.h"

namespace Tav::Platform {
class Runtime;
}

namespace Tav::Menus {

using Widgets::ArtUrl;

// The controller of the menu scene: opens the pages the configuration describes, gives them
// their buttons and back-key action, and hosts the menus' pop-ups. One per load of the scene.
class MenuLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentPage READ LastPageIdentifier NOTIFY pageChanged)
    Q_PROPERTY(bool landscape READ IsLandscape CONSTANT)
  public:
    static constexpr char kMainScreen[] = "MainScreen";
    static constexpr char kPopupTemplate[] = "Menus/Popups/GenericPopup";
    static constexpr char kAchievementsPage[] = "Achievements";

    // A page's own logic, made before its view so the template can bind to it at once.
    using PageController = std::function<QObject*(MenuLogic&)>;

    MenuLogic(QQuickItem& sceneRoot, Platform::Runtime& runtime);
    ~MenuLogic() override;

    static MenuLogic* Instance();

    static void RegisterPageController(const QString& pageId, PageController make);

    // Navigation: a destination with "#" opens over the current page.
    void GoTo(const QString& destination);
    // Leaves an overlay for the page beneath it, which stays as it was: `under` with its "#".
    void CloseOverlay(const QString& pageId, const QString& under);
    QString LastPageIdentifier() const { return lastPageIdentifier; }
    const QStringList& ActivePages() const { return activePages; }
    bool IsLandscape() const { return isSteam; }
    QQuickItem* Element(const QString& id) const { return registry.Find(id); }
    const Widgets::Atlases& Atlas() const { return atlases; }
    Platform::Runtime& Runtime() const { return runtime; }

    // Pop-ups: the last opened is the one tracked; closing it tracks the one beneath again.
    GenericPopup* OpenPopup(const QString& popupTemplate, const PopupSetup& setup, PopupEvent confirmEvent,
                            PopupEvent cancelEvent, bool velinaEqualsCancel);
    bool ClosePopup();
    bool HasPopup() const;
    QQuickItem* CurrentPopup() const;
    void OpenInfoStringPopup(const QString& info);
    void OpenQuitPopup();

    void StartTutorial();
    void GoToAchievements();
    // Another scene by its index, as a configured button asks; nothing for an unknown one.
    void OpenScene(const QString& parameter);
    // Only web pages: any other scheme could start a program of the system.
    static bool GoToHttp(const QString& address);
    void quit();
    // Leaves the menus for a match of the current game.
    void StartMatch();

  signals:
    void pageChanged();
    void popupOpened();

  private:
    void Prepare();
    void InstantiatePage(const QString& pageId);
    void CreateButton(QQuickItem& page, const QString& pageId, int index, const ButtonConfiguration& button);
    void RemovePage(const QString& pageId);
    void SetBackAction(const PageConfiguration& page);
    // A list opened over the page (a setting's choices, marked `closesOnBack`) is what the back
    // key closes first; tells whether there was one.
    bool CloseListOverPage();
    std::function<void()> ClickAction(const ButtonConfiguration& button);
    std::function<void()> PopupAction(CallbackType type, const QString& parameter);
    QQuickItem* PopupCanvas() const;
    GenericPopup* ShowDismissablePopup(const QString& title, const QString& description, PopupEvent dismiss);
    void RebuildRegistry() { registry.FindElements(sceneRoot); }
    void LoadSceneAfterThisEvent(int scene);

    Platform::Runtime& runtime;
    QPointer<QQuickItem> sceneRoot;
    MenuConfiguration menuConfig;
    Widgets::Atlases atlases;
    MenuRegistry registry;
    std::vector<QPointer<QQuickItem>> popups;
    bool isSteam = true;
    bool initDone = false;
    QString lastPageIdentifier = kMainScreen;
    std::int32_t currentPlatform = NotSetted;
    QStringList activePages;
};

}  // namespace Tav::Menus
