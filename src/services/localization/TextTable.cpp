/*
 * Turns tab-separated text into a TextTable and joins several tables into one. Parse goes line by
 * line: the first line that is neither blank nor a comment is the header and fixes which cell
 * holds which language, and each later one becomes a row, a link row or an entry in errors. Faults
 * are collected, not thrown, so one bad row does not cost the others. Within a file and between
 * files, the earlier definition of a key wins.
 */
#include "services/localization/TextTable.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <optional>

namespace Tav::Services {

namespace {

constexpr QChar kSeparator = QLatin1Char('\t');
constexpr QChar kComment = QLatin1Char('#');
constexpr QChar kLinkMark = QLatin1Char('*');

// Something must stand between the stars: "*A*" is a link key, while "*" and "**" are ordinary
// keys.
bool IsLinkKey(const QString& key) {
    return key.size() > 2 && key.startsWith(kLinkMark) && key.endsWith(kLinkMark);
}

QString Where(const QString& file, int line) {
    return file.isEmpty() ? QStringLiteral("line %1: ").arg(line)
                          : QStringLiteral("%1 line %2: ").arg(file).arg(line);
}

// Column of each language, from the header "key en it fr de es" (any order of the languages).
std::optional<std::array<int, kLanguageCount>> ReadHeader(const QStringList& cells, const QString& where,
                                                          std::vector<QString>& errors) {
    if (cells.value(0) != QLatin1String("key")) {
        errors.push_back(where + QStringLiteral("the header must start with the column \"key\""));
        return std::nullopt;
    }
    std::array<int, kLanguageCount> columns{};
    // -1 marks a language not seen yet; a real column is at least 1, since cell 0 holds the key.
    columns.fill(-1);
    for (int column = 1; column < cells.size(); ++column) {
        const auto language = LanguageFromCode(cells[column]);
        if (!language) {
            errors.push_back(where + QStringLiteral("unknown language column \"%1\"").arg(cells[column]));
            return std::nullopt;
        }
        columns[static_cast<std::size_t>(*language)] = column;
    }
    for (Language language : kLanguages) {
        if (columns[static_cast<std::size_t>(language)] < 0) {
            errors.push_back(where + QStringLiteral("no column for %1").arg(LanguageCode(language)));
            return std::nullopt;
        }
    }
    return columns;
}

}  // namespace

// Reads left to right and consumes the character after a backslash with it, so an escaped
// backslash followed by n stays a backslash and an n, not a line break. Before any other character
// the backslash is dropped; one that ends the cell is kept.
QString UnescapeCell(const QString& cell) {
    QString text;
    text.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != QLatin1Char('\\') || i + 1 == cell.size()) {
            text += c;
            continue;
        }
        const QChar next = cell[++i];
        if (next == QLatin1Char('n')) {
            text += QLatin1Char('\n');
        } else if (next == QLatin1Char('t')) {
            text += QLatin1Char('\t');
        } else {
            text += next;
        }
    }
    return text;
}

TextTable TextTable::Parse(const QString& content, const QString& fileName) {
    TextTable table;
    std::optional<std::array<int, kLanguageCount>> columns;
    int headerCells = 0;
    QSet<QString> seen;
    // Empty lines stay in the list, so index + 1 is the line number an editor shows.
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const int line = index + 1;
        QString raw = lines[index];
        if (raw.endsWith(QLatin1Char('\r'))) {
            raw.chop(1);
        }
        // Only the test is trimmed, never raw itself: its leading and trailing tabs are empty
        // cells that hold the other cells in their columns.
        if (raw.trimmed().isEmpty() || raw.startsWith(kComment)) {
            continue;
        }
        const QStringList cells = raw.split(kSeparator);
        if (!columns) {
            // Without a usable header no cell can be matched to a language, so parsing ends here
            // with the errors alone.
            columns = ReadHeader(cells, Where(fileName, line), table.errors);
            if (!columns) {
                return table;
            }
            headerCells = static_cast<int>(cells.size());
            continue;
        }
        if (cells.size() > headerCells) {
            table.errors.push_back(
                Where(fileName, line) +
                QStringLiteral("%1 cells, the header has %2").arg(cells.size()).arg(headerCells));
            continue;
        }
        TextRow row;
        row.key = cells[0];
        row.file = fileName;
        row.line = line;
        if (row.key.isEmpty()) {
            table.errors.push_back(Where(fileName, line) + QStringLiteral("empty key"));
            continue;
        }
        // Keys are compared with their stars still on, so "NAME" and "*NAME*" can both be defined
        // in one file.
        if (seen.contains(row.key)) {
            table.errors.push_back(Where(fileName, line) +
                                   QStringLiteral("the key %1 appears twice").arg(row.key));
            continue;
        }
        seen.insert(row.key);
        // Short rows are kept: the check reports their missing texts by language.
        for (Language language : kLanguages) {
            // QStringList::value gives an empty string past the end, so a row with fewer cells
            // than the header gets empty texts instead of an invalid access.
            const int column = (*columns)[static_cast<std::size_t>(language)];
            row.texts[static_cast<std::size_t>(language)] = UnescapeCell(cells.value(column));
        }
        if (IsLinkKey(row.key)) {
            // The stars go only after the duplicate test: "*AB*" has size 4, and mid(1, 2) leaves
            // "AB".
            row.key = row.key.mid(1, row.key.size() - 2);
            table.links.push_back(std::move(row));
        } else {
            table.rows.push_back(std::move(row));
        }
    }
    // Reached without columns only when every line was blank or a comment, empty content included.
    if (!columns) {
        table.errors.push_back(fileName.isEmpty() ? QStringLiteral("no header row")
                                                  : fileName + QStringLiteral(": no header row"));
    }
    return table;
}

// Rows and links keep separate key sets because the stars are gone by now: an ordinary "NAME" and
// a link "NAME" must not count as the same key.
void TextTable::Merge(TextTable other) {
    QSet<QString> keys;
    for (const TextRow& row : rows) {
        keys.insert(row.key);
    }
    QSet<QString> linkKeys;
    for (const TextRow& row : links) {
        linkKeys.insert(row.key);
    }
    for (QString& error : other.errors) {
        errors.push_back(std::move(error));
    }
    const auto take = [this](std::vector<TextRow>& from, std::vector<TextRow>& into, QSet<QString>& known) {
        for (TextRow& row : from) {
            if (known.contains(row.key)) {
                errors.push_back(Where(row.file, row.line) +
                                 QStringLiteral("the key %1 is defined in an earlier file").arg(row.key));
                continue;
            }
            // Keys taken from the other table count as known at once, so a repeat inside it would
            // be reported too.
            known.insert(row.key);
            into.push_back(std::move(row));
        }
    };
    take(other.rows, rows, keys);
    take(other.links, links, linkKeys);
}

TextTable ReadTextTables(const QString& folder) {
    const QDir dir(folder);
    QStringList names{QStringLiteral("Texts.tsv")};
    // The pattern needs the hyphen, so the main table is not listed a second time. It stays first
    // in names, which gives its keys precedence over those of the files merged later.
    names += dir.entryList({QStringLiteral("Texts-*.tsv")}, QDir::Files, QDir::Name);
    TextTable table;
    bool first = true;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            table.errors.push_back(name + QStringLiteral(": cannot be read"));
            continue;
        }
        TextTable part = TextTable::Parse(QString::fromUtf8(file.readAll()), name);
        if (first) {
            table = std::move(part);
            first = false;
        } else {
            table.Merge(std::move(part));
        }
    }
    return table;
}

}  // namespace Tav::Services
