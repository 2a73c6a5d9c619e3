/*
 * Turns the menu's JSON document into page records and finds them again by page id. FromJson walks
 * the list of pages, and small readers fill each record in place, returning false with a reason
 * when they meet an action name they don't know. One bad page rejects the whole document, so a
 * caller gets a complete configuration or nothing. The records sit in a hash, while a separate
 * list keeps the ids in document order for GetPossibleKeys.
 */
#include "menus/MenuConfiguration.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <utility>

namespace Tav::Menus {

namespace {

// CallbackTypeFromName searches this table with an exact, case-sensitive comparison. A new
// CallbackType can't be used from the data until it has a row here, because the readers reject
// names they don't find.
constexpr std::array<std::pair<const char*, CallbackType>, 9> kCallbackNames{{
    {"None", CallbackType::None},
    {"Navigation", CallbackType::Navigation},
    {"Http", CallbackType::Http},
    {"OpenPopup", CallbackType::OpenPopup},
    {"ClosePopup", CallbackType::ClosePopup},
    {"StartTutorial", CallbackType::StartTutorial},
    {"Quit", CallbackType::Quit},
    {"Achievements", CallbackType::Achievements},
    {"OpenScene", CallbackType::OpenScene},
}};

bool ReadCallbackType(const QJsonValue& value, CallbackType* type, QString* error) {
    // Only an absent key means None. A key that is present but isn't a string, such as null or 3,
    // reads as an empty text, matches no row and is an error.
    if (value.isUndefined()) {
        *type = CallbackType::None;
        return true;
    }
    if (auto known = CallbackTypeFromName(value.toString())) {
        *type = *known;
        return true;
    }
    *error = QStringLiteral("unknown action \"%1\"").arg(value.toString());
    return false;
}

bool ReadStringCallback(const QJsonObject& object, StringCallback* callback, QString* error) {
    callback->callbackParameter = object.value(QStringLiteral("parameter")).toString();
    return ReadCallbackType(object.value(QStringLiteral("type")), &callback->callbackType, error);
}

PopupSetup ReadSetup(const QJsonObject& object) {
    PopupSetup setup;
    setup.title = object.value(QStringLiteral("title")).toString();
    setup.description = object.value(QStringLiteral("description")).toString();
    // Testing for the key keeps "no player name" apart from an empty one: "playerName": "" still
    // yields a set optional.
    if (object.contains(QStringLiteral("playerName"))) {
        setup.playerName = object.value(QStringLiteral("playerName")).toString();
    }
    setup.confirm = object.value(QStringLiteral("confirm")).toString();
    setup.cancel = object.value(QStringLiteral("cancel")).toString();
    return setup;
}

bool ReadButton(const QJsonObject& object, ButtonConfiguration* button, QString* error) {
    // A button that leaves these keys out is enabled and matches each platform flag. That differs
    // from the record's own default, where isEnabled is false.
    button->isEnabled = object.value(QStringLiteral("enabled")).toBool(true);
    button->platformIncluded = object.value(QStringLiteral("platforms")).toInt(All);
    button->buttonTemplateAsString = object.value(QStringLiteral("template")).toString();
    // Only a missing or non-string label becomes the marker that keeps the template's label; an
    // explicit "" is stored as an empty label.
    button->buttonLabel = object.value(QStringLiteral("label")).toString(ButtonConfiguration::kBlankLabel);
    button->parentIdentifier = object.value(QStringLiteral("parent")).toString();
    if (!ReadStringCallback(object.value(QStringLiteral("action")).toObject(), &button->navigationCallback,
                            error)) {
        return false;
    }
    const QJsonObject popup = object.value(QStringLiteral("popup")).toObject();
    button->popupCallback.callbackParameterAsString = popup.value(QStringLiteral("template")).toString();
    button->popupCallback.setup = ReadSetup(popup);
    // The && stops at the first unknown name, so the error names onConfirm's action when both are
    // wrong.
    return ReadCallbackType(popup.value(QStringLiteral("onConfirm")),
                            &button->popupCallback.confirmCallbackType, error) &&
           ReadCallbackType(popup.value(QStringLiteral("onCancel")),
                            &button->popupCallback.cancelCallbackType, error);
}

}  // namespace

std::optional<CallbackType> CallbackTypeFromName(const QString& name) {
    for (const auto& [text, type] : kCallbackNames) {
        if (name == QLatin1String(text)) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<MenuConfiguration> MenuConfiguration::FromJson(const QJsonObject& document, QString* error) {
    const QJsonValue pages = document.value(QStringLiteral("pages"));
    // A missing "pages" key fails here too, but an empty list passes and gives a configuration
    // without pages.
    if (!pages.isArray()) {
        *error = QStringLiteral("no list of pages");
        return std::nullopt;
    }
    MenuConfiguration configuration;
    for (const QJsonValue& entry : pages.toArray()) {
        const QJsonObject object = entry.toObject();
        const QString id = object.value(QStringLiteral("id")).toString();
        // An entry that isn't an object was read as an empty one, so it has no id and is turned
        // down here as well.
        if (id.isEmpty() || configuration.setup.contains(id)) {
            *error = QStringLiteral("a page without a name, or twice: \"%1\"").arg(id);
            return std::nullopt;
        }
        PageConfiguration page;
        page.defaultTemplateAsString = object.value(QStringLiteral("template")).toString();
        page.landscapeTemplateAsString = object.value(QStringLiteral("landscapeTemplate")).toString();
        page.parentIdentifier = object.value(QStringLiteral("parent")).toString();
        page.disabledChildWhileBackground = object.value(QStringLiteral("hiddenUnderOverlay")).toString();
        QString reason;
        bool ok = ReadStringCallback(object.value(QStringLiteral("back")).toObject(),
                                     &page.androidCancelCallback, &reason);
        for (const QJsonValue& button : object.value(QStringLiteral("buttons")).toArray()) {
            ButtonConfiguration record;
            // Once ok is false no further button is read, which keeps the first reason. Disabled
            // buttons are stored like the others, so a button's index stays its place in the JSON
            // list; MenuLogic looks up skins by that index.
            ok = ok && ReadButton(button.toObject(), &record, &reason);
            page.buttonsConfig.push_back(std::move(record));
        }
        if (!ok) {
            *error = QStringLiteral("page \"%1\": %2").arg(id, reason);
            return std::nullopt;
        }
        // Hash and list must be filled together: GetPossibleKeys looks up each id of the list in
        // the hash.
        configuration.setup.insert(id, std::move(page));
        configuration.order.append(id);
    }
    return configuration;
}

// Gives null for an unknown id. The pointer leads into this object's hash, so it must not be kept
// once the configuration is replaced or destroyed.
const PageConfiguration* MenuConfiguration::Page(const QString& pageId) const {
    auto found = setup.constFind(pageId);
    return found == setup.constEnd() ? nullptr : &*found;
}

QStringList MenuConfiguration::GetPossibleKeys() const {
    QStringList keys;
    // Empty ids are kept too, so a page without a parent or hidden element adds one "", which
    // sorts first.
    auto add = [&keys](const QString& key) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    };
    for (const QString& id : order) {
        const PageConfiguration& page = setup[id];
        add(page.parentIdentifier);
        add(page.disabledChildWhileBackground);
        for (const ButtonConfiguration& button : page.buttonsConfig) {
            add(button.parentIdentifier);
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace Tav::Menus
