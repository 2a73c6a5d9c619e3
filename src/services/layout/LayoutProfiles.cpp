/*
 * Reads scene layouts from JSON, writes them back in the same shape and picks the profile for a
 * screen ratio. Load fetches the document, hands it to FromJson and logs the problems that were
 * collected on the way. Parsing drops just the part it cannot use and keeps the rest, so one
 * mistake does not cost the scene its other profiles. Optional fields stay unset when absent, and
 * ToJson omits them again.
 */
#include "services/layout/LayoutProfiles.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <algorithm>
#include <functional>

#include "platform/Assets.h"
#include "platform/Diagnostics.h"

namespace Tav::Services {

namespace {

// A missing key and a value of another type, such as the string "12", both give nothing, while 0
// is a value like any other.
std::optional<double> Number(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// A position or size is written whole, so half of one would move or resize the item along an axis
// the file never named: it is reported and left out.
ItemLayout ReadItem(const QJsonObject& object, const std::function<void(const char*)>& halfPair) {
    ItemLayout item;
    const auto x = Number(object, "x");
    const auto y = Number(object, "y");
    // Tests whether the numbers are present, not what they are, so a position of 0, 0 is kept.
    if (x && y) {
        item.position = QPointF(*x, *y);
    } else if (x || y) {
        halfPair("x and y");
    }
    const auto width = Number(object, "width");
    const auto height = Number(object, "height");
    if (width && height) {
        item.size = QSizeF(*width, *height);
    } else if (width || height) {
        halfPair("width and height");
    }
    item.scale = Number(object, "scale");
    item.rotation = Number(object, "rotation");
    return item;
}

// Pairs are stored as one optional, so both halves are written or neither, and reading the result
// back reports no half pair.
QJsonObject WriteItem(const ItemLayout& item) {
    QJsonObject object;
    if (item.position) {
        object.insert(QLatin1String("x"), item.position->x());
        object.insert(QLatin1String("y"), item.position->y());
    }
    if (item.size) {
        object.insert(QLatin1String("width"), item.size->width());
        object.insert(QLatin1String("height"), item.size->height());
    }
    if (item.scale) {
        object.insert(QLatin1String("scale"), *item.scale);
    }
    if (item.rotation) {
        object.insert(QLatin1String("rotation"), *item.rotation);
    }
    return object;
}

}  // namespace

// When several profiles list the same ratio, the first in file order wins. The pointer leads into
// the profiles vector, so it is good only as long as that vector is neither changed nor destroyed.
const LayoutProfile* SceneLayouts::ForRatio(RatioCategory category) const {
    const auto found =
        std::find_if(profiles.begin(), profiles.end(), [category](const LayoutProfile& profile) {
            return std::find(profile.ratios.begin(), profile.ratios.end(), category) != profile.ratios.end();
        });
    return found == profiles.end() ? nullptr : &*found;
}

SceneLayouts SceneLayouts::FromJson(const QJsonObject& root, std::vector<QString>* errors) {
    // Callers that do not want the messages pass null; the parsing itself is the same either way.
    auto report = [errors](const QString& error) {
        if (errors != nullptr) {
            errors->push_back(error);
        }
    };
    SceneLayouts layouts;
    // A missing or mistyped "profiles" value reads as an empty array and gives layouts without
    // profiles.
    for (const QJsonValue& entry : root.value(QLatin1String("profiles")).toArray()) {
        const QJsonObject object = entry.toObject();
        LayoutProfile profile;
        profile.name = object.value(QLatin1String("name")).toString();
        for (const QJsonValue& ratio : object.value(QLatin1String("ratios")).toArray()) {
            // An unknown ratio name is reported and skipped; the profile still serves the other
            // ratios it lists.
            if (const auto category = RatioCategoryFromName(ratio.toString())) {
                profile.ratios.push_back(*category);
            } else {
                report(
                    QStringLiteral("profile %1: unknown ratio \"%2\"").arg(profile.name, ratio.toString()));
            }
        }
        const QJsonObject items = object.value(QLatin1String("items")).toObject();
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (!item.value().isObject()) {
                report(QStringLiteral("profile %1: item %2 is not an object").arg(profile.name, item.key()));
                continue;
            }
            // Captures the loop's variables by reference, which holds because ReadItem calls it
            // only before returning. For an item Logo with x alone in profile Wide the text is
            // "profile Wide: item Logo needs both x and y".
            const auto halfPair = [&](const char* pair) {
                report(QStringLiteral("profile %1: item %2 needs both %3")
                           .arg(profile.name, item.key(), QLatin1String(pair)));
            };
            profile.items.emplace(item.key(), ReadItem(item.value().toObject(), halfPair));
        }
        layouts.profiles.push_back(std::move(profile));
    }
    return layouts;
}

QJsonObject SceneLayouts::ToJson() const {
    QJsonArray list;
    for (const LayoutProfile& profile : profiles) {
        QJsonArray ratios;
        for (RatioCategory ratio : profile.ratios) {
            ratios.append(RatioCategoryName(ratio));
        }
        QJsonObject items;
        for (const auto& [name, item] : profile.items) {
            items.insert(name, WriteItem(item));
        }
        list.append(QJsonObject{{QStringLiteral("name"), profile.name},
                                {QStringLiteral("ratios"), ratios},
                                {QStringLiteral("items"), items}});
    }
    return QJsonObject{{QStringLiteral("profiles"), list}};
}

// Nothing is returned only when the document cannot be read; errors in its content are logged, and
// whatever could be used is still returned.
std::optional<SceneLayouts> SceneLayouts::Load(const Platform::Assets& assets, const QString& path) {
    const auto document = assets.ReadJson(path);
    if (!document) {
        return std::nullopt;
    }
    std::vector<QString> errors;
    SceneLayouts layouts = FromJson(document->object(), &errors);
    for (const QString& error : errors) {
        qCWarning(Platform::LogAssets).noquote() << "layout" << path << error;
    }
    return layouts;
}

}  // namespace Tav::Services
