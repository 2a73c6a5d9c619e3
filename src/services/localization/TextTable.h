#pragma once

#include <QString>
#include <array>
#include <vector>

#include "services/localization/Language.h"

namespace Tav::Services {

// One row of the text table: a key and its text in every language.
struct TextRow {
    QString key;
    std::array<QString, kLanguageCount> texts;
    QString file;  // the table file's name, for messages
    int line = 0;  // in that file

    const QString& Text(Language language) const { return texts[static_cast<std::size_t>(language)]; }
};

// The text table as read from its file (see docs in assets/Localization/Texts.tsv): ordinary rows,
// and link rows (key "*NAME*") that give what the marker *NAME* stands for in each language.
struct TextTable {
    std::vector<TextRow> rows;    // in file order
    std::vector<TextRow> links;   // key without the stars
    std::vector<QString> errors;  // faults of the file itself; the rows read around them are kept

    static TextTable Parse(const QString& content, const QString& fileName = {});

    // Takes another file's rows and links; a key both define is reported and the first one kept.
    void Merge(TextTable other);
};

// The app's texts: the main table "Texts.tsv" of a folder and then every "Texts-*.tsv" beside it in
// name order, so that each screen's texts can live in a file of their own.
TextTable ReadTextTables(const QString& folder);

// The cell escapes: "\n" is a line break, "\t" a tab, "\\" a backslash.
QString UnescapeCell(const QString& cell);

}  // namespace Tav::Services
