#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tav::Menus {

// What a configured button, pop-up button or back key does.
enum class CallbackType : std::int32_t {
    None = 0,
    Navigation = 1,
    Http = 2,
    OpenPopup = 3,
    ClosePopup = 4,
    StartTutorial = 5,
    Quit = 6,
    Achievements = 7,
    // Leaves the menus for the scene whose index is the parameter.
    OpenScene = 8,
};

// Where a button appears. The controller's flags hold PortraitIOs always, and one of the
// Android flags by the screen's shape, so PortraitIOs means "everywhere".
enum PlatformInclusions : std::int32_t {
    NotSetted = 0,
    Steam = 1,
    PortraitIOs = 2,
    LandscapeIOs = 4,
    PortaitAndroid = 8,
    LandscapeAndroid = 16,
    All = 31,
    NotSupported = 32,
};

// Texts of a pop-up: keys, except playerName, which is shown verbatim.
struct PopupSetup {
    QString title;
    QString description;
    std::optional<QString> playerName;
    QString confirm;
    QString cancel;
};

struct StringCallback {
    CallbackType callbackType = CallbackType::None;
    QString callbackParameter;
};

struct PopupCallback {
    QString callbackParameterAsString;  // the pop-up's template; empty means none
    PopupSetup setup;
    CallbackType confirmCallbackType = CallbackType::None;
    CallbackType cancelCallbackType = CallbackType::None;
};

struct ButtonConfiguration {
    static constexpr char kBlankLabel[] = "BLANK_EMPTY_VUOTA";  // keeps the template's label

    bool isEnabled = false;
    std::int32_t platformIncluded = All;
    QString buttonTemplateAsString;
    QString buttonLabel;
    QString parentIdentifier;
    StringCallback navigationCallback;
    PopupCallback popupCallback;
};

struct PageConfiguration {
    QString defaultTemplateAsString;
    QString landscapeTemplateAsString;
    QString parentIdentifier;
    QString disabledChildWhileBackground;
    std::vector<ButtonConfiguration> buttonsConfig;
    StringCallback androidCancelCallback;
};

// Every menu page: its template, where it goes, its buttons and its back key. Read from a data
// asset, so pages change without code.
class MenuConfiguration {
  public:
    static constexpr char kAssetPath[] = "Menus/MenuConfiguration";

    // Null and a reason for a document that is not a configuration.
    static std::optional<MenuConfiguration> FromJson(const QJsonObject& document, QString* error);

    const PageConfiguration* Page(const QString& pageId) const;
    // The element ids the pages refer to, each once, sorted: what an author may pick from.
    QStringList GetPossibleKeys() const;

  private:
    QHash<QString, PageConfiguration> setup;
    QStringList order;
};

std::optional<CallbackType> CallbackTypeFromName(const QString& name);

}  // namespace Tav::Menus
