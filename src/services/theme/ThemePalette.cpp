/*
 * Flattens the palette's JSON tree into a hash from dotted path to colour and answers lookups from
 * it. The constructor does the reading and registers the object in current, which Instance and the
 * QML factory create then hand out. The hash is filled only during construction, so a later change
 * of the asset is not seen by an existing palette.
 */
#include "services/theme/ThemePalette.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace Tav::Services {

namespace {

// Set and cleared by the constructor and destructor; not an owning pointer.
ThemePalette* current = nullptr;

// Every "#..." string under value, by its dotted path; other strings (comments, emblem names) are not
// colours.
void Collect(const QJsonValue& value, const QString& path, QHash<QString, QColor>& into) {
    // The root has an empty path, so top-level keys get no leading dot. Array positions become
    // path parts: key "main" in the third entry of "seats" is "seats.2.main".
    const auto child = [&path](const QString& key) {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            Collect(entry.value(), child(entry.key()), into);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            Collect(array.at(i), child(QString::number(i)), into);
        }
    } else if (value.isString() && value.toString().startsWith(QLatin1Char('#'))) {
        // QColor reads eight digits with alpha first, so "#80FF0000" is a half-transparent red;
        // "#12" has no valid length and is reported.
        const QColor color(value.toString());
        if (color.isValid()) {
            into.insert(path, color);
        } else {
            qCWarning(Platform::LogAssets).noquote()
                << "palette: not a colour at" << path << value.toString();
        }
    }
}

}  // namespace

ThemePalette::ThemePalette(const Platform::Assets& assets, QObject* parent) : QObject(parent) {
    if (current == nullptr) {
        current = this;
    }
    if (const auto document = assets.ReadJson(QLatin1String(kPalettePath))) {
        Collect(document->object(), QString(), colors);
    }
}

ThemePalette::~ThemePalette() {
    // A palette built beside the registered one must not unregister it when it goes.
    if (current == this) {
        current = nullptr;
    }
}

ThemePalette* ThemePalette::Instance() {
    if (current == nullptr) {
        Platform::Runtime* runtime = Platform::Runtime::Instance();
        Q_ASSERT_X(runtime != nullptr, "ThemePalette", "the platform runs first");
        // The pointer is not lost: the constructor stores it in current, and the runtime as parent
        // deletes it.
        new ThemePalette(runtime->GetAssets(), runtime);
    }
    return current;
}

ThemePalette* ThemePalette::create(QQmlEngine* /*engine*/, QJSEngine* /*scripts*/) {
    ThemePalette* instance = Instance();
    // Without this the QML engine would take the singleton as its own and delete it, though the
    // runtime owns it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QColor ThemePalette::Color(const QString& path) const {
    const auto found = colors.constFind(path);
    if (found == colors.cend()) {
        qCWarning(Platform::LogAssets).noquote() << "the palette has no colour" << path;
        return {};
    }
    return *found;
}

}  // namespace Tav::Services
