#include "services/localization/LinkMarkers.h"

#include <QSet>

namespace Tav::Services {

namespace {

constexpr QChar kStar = QLatin1Char('*');

bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The closing star of a marker opened at start, or -1.
qsizetype MarkerEnd(const QString& text, qsizetype start) {
    qsizetype at = start + 1;
    while (at < text.size() && IsNameChar(text[at])) {
        ++at;
    }
    // "**" is an empty marker: its stars go and nothing takes their place.
    return at < text.size() && text[at] == kStar ? at : -1;
}

}  // namespace

std::vector<LinkMarker> FindLinkMarkers(const QString& text) {
    std::vector<LinkMarker> markers;
    qsizetype at = text.indexOf(kStar);
    while (at >= 0) {
        const qsizetype end = MarkerEnd(text, at);
        if (end < 0) {
            at = text.indexOf(kStar, at + 1);
            continue;
        }
        markers.push_back({at, end, text.mid(at + 1, end - at - 1)});
        at = text.indexOf(kStar, end + 1);
    }
    return markers;
}

QString ExpandLinkMarkers(const QString& text, const QHash<QString, QString>& replacements) {
    const std::vector<LinkMarker> markers = FindLinkMarkers(text);
    if (markers.empty()) {
        return text;
    }
    QString expanded;
    qsizetype copiedTo = 0;
    // A link is given once a text: a repeated marker adds nothing.
    QSet<QString> given;
    for (const LinkMarker& marker : markers) {
        expanded += QStringView(text).mid(copiedTo, marker.start - copiedTo);
        if (!marker.name.isEmpty() && !given.contains(marker.name)) {
            given.insert(marker.name);
            expanded += replacements.value(marker.name);
        }
        copiedTo = marker.end + 1;
    }
    expanded += QStringView(text).mid(copiedTo);
    return expanded;
}

}  // namespace Tav::Services
