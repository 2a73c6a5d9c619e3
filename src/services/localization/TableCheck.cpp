/*
 * Checks a loaded text table and returns its problems as readable lines, starting with the errors
 * found while reading it. Link names are collected before the rows are checked, because markers in
 * each row are looked up among them. Text rows and link rows then go through the same comparison
 * of each translation with the English text.
 */
#include "services/localization/TableCheck.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "services/localization/LinkMarkers.h"

namespace Tav::Services {

namespace {

// The parts of a text a translation must keep, sorted so that their order may change.
QStringList FixedParts(const QString& text) {
    // Wider than the digits Format fills in, so a named placeholder such as {name} must be kept as
    // well.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{[A-Za-z0-9_]+\})"));
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?\s*[A-Za-z]+)[^>]*>)"));
    QStringList parts;
    for (const auto& match : placeholder.globalMatch(text)) {
        parts << match.captured(0);
    }
    for (const auto& match : tag.globalMatch(text)) {
        // Only the tag's name and closing slash count. Attributes, spaces and letter case are
        // dropped, so a translation may point a link elsewhere without a mismatch.
        parts << QStringLiteral("<") + match.captured(1).remove(QLatin1Char(' ')).toLower() +
                     QStringLiteral(">");
    }
    for (const LinkMarker& marker : FindLinkMarkers(text)) {
        parts << QStringLiteral("*") + marker.name + QStringLiteral("*");
    }
    // Repeats stay in the list: {0} twice in English but once in Italian is a mismatch.
    parts.sort();
    return parts;
}

QString RowPlace(const TextRow& row) {
    const QString place = QStringLiteral("line %1, key %2: ").arg(row.line).arg(row.key);
    return row.file.isEmpty() ? place : row.file + QLatin1Char(' ') + place;
}

void CheckRow(const TextRow& row, const QSet<QString>& linkNames, std::vector<QString>& problems) {
    // An empty English text has no parts, so a translation holding {0} is then reported too.
    const QStringList english = FixedParts(row.Text(Language::English));
    for (Language language : kLanguages) {
        const QString& text = row.Text(language);
        if (text.isEmpty()) {
            problems.push_back(RowPlace(row) + QStringLiteral("no %1 text").arg(LanguageCode(language)));
            // An empty text gets this one report; comparing its parts could add a second for the
            // same gap.
            continue;
        }
        const QStringList parts = FixedParts(text);
        if (language != Language::English && parts != english) {
            problems.push_back(RowPlace(row) + QStringLiteral("%1 keeps [%2], English has [%3]")
                                                   .arg(LanguageCode(language), parts.join(QLatin1Char(' ')),
                                                        english.join(QLatin1Char(' '))));
        }
        for (const LinkMarker& marker : FindLinkMarkers(text)) {
            // ExpandLinkMarkers puts nothing in place of an unknown name, so the link would vanish
            // from the shown text. An empty marker needs no link row.
            if (!marker.name.isEmpty() && !linkNames.contains(marker.name)) {
                problems.push_back(
                    RowPlace(row) +
                    QStringLiteral("%1: no link row *%2*").arg(LanguageCode(language), marker.name));
            }
        }
    }
}

}  // namespace

std::vector<QString> CheckTextTable(const TextTable& table) {
    std::vector<QString> problems = table.errors;
    QSet<QString> linkNames;
    for (const TextRow& link : table.links) {
        linkNames.insert(link.key);
    }
    for (const TextRow& row : table.rows) {
        CheckRow(row, linkNames, problems);
    }
    for (const TextRow& link : table.links) {
        CheckRow(link, linkNames, problems);
        for (Language language : kLanguages) {
            // Inserted link texts are not scanned for markers, so a star in one would reach the
            // screen as it stands.
            if (link.Text(language).contains(QLatin1Char('*'))) {
                problems.push_back(
                    RowPlace(link) +
                    QStringLiteral("%1: a link text may not hold a star").arg(LanguageCode(language)));
            }
        }
    }
    return problems;
}

}  // namespace Tav::Services
