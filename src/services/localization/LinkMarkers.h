#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace Tav::Services {

// A link marker in a text: "*NAME*", where NAME is letters, digits and underscores. It stands for a
// per-language text, typically rich-text markup with a link, so translators write only the name.
struct LinkMarker {
    qsizetype start = 0;  // the opening star
    qsizetype end = 0;    // the closing star
    QString name;
};

// Markers in text order; "**" is one with an empty name. A star that opens no valid name (a lone
// "5 * 3") is plain text.
std::vector<LinkMarker> FindLinkMarkers(const QString& text);

// Replaces the first marker of each name with its text from replacements (nothing for an unknown
// name); a repeated marker and an empty one are removed. One pass from left to right: an inserted
// text is never scanned again, so a replacement holding stars cannot make the expansion run on.
QString ExpandLinkMarkers(const QString& text, const QHash<QString, QString>& replacements);

}  // namespace Tav::Services
